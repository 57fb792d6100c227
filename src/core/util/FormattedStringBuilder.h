/*
 * Collects opening tags in one string and closing tags in another, and leaves the text itself
 * untouched until Apply joins the three. Each style method goes through Wrap, which extends both
 * strings together and returns the builder for chaining. Reading the result changes nothing, so
 * more tags can be added afterwards.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Kavri::StringFormatter {

/// Wraps a text in rich-text tags that nest properly: `FormattedStringBuilder("hello").Bold().Red()`.
class FormattedStringBuilder {
public:
    FormattedStringBuilder(std::string text = {}) : m_Text(std::move(text)) {}
    // Lets a literal convert to a builder implicitly, which by way of std::string would take two
    // user-defined conversions. The pointer must not be null.
    FormattedStringBuilder(const char* text) : m_Text(text) {}

    const std::string& String() const { return m_Text; }
    // Adds to the opening side only; a caller that uses it directly has to pair it with PushToEnd
    // to keep the tags balanced.
    void Append(std::string_view tag) { _openingTagsBuilder += tag; }
    /// The tag pushed last closes first.
    void PushToEnd(std::string_view tag) { _closingTagsStack.insert(0, tag); }
    // Ignores m_Text, so one builder can serve as a style for many texts.
    std::string Apply(const std::string& text) const { return _openingTagsBuilder + text + _closingTagsStack; }
    std::string ToString() const { return Apply(m_Text); }
    operator std::string() const { return ToString(); }

    FormattedStringBuilder& Size(int size) { return Wrap("<size=" + std::to_string(size) + ">", "</size>"); }
    FormattedStringBuilder& Bold() { return Wrap("<b>", "</b>"); }
    FormattedStringBuilder& Italic() { return Wrap("<i>", "</i>"); }
    // The name goes into the tag as given, without a check. A second colour nests inside the first
    // instead of replacing it.
    FormattedStringBuilder& Color(const std::string& name) { return Wrap("<color=" + name + ">", "</color>"); }

    FormattedStringBuilder& Aqua() { return Color("aqua"); }
    FormattedStringBuilder& Black() { return Color("black"); }
    FormattedStringBuilder& Blue() { return Color("blue"); }
    FormattedStringBuilder& Brown() { return Color("brown"); }
    FormattedStringBuilder& Cyan() { return Color("cyan"); }
    FormattedStringBuilder& DarkBlue() { return Color("darkblue"); }
    FormattedStringBuilder& Fuchsia() { return Color("fuchsia"); }
    FormattedStringBuilder& Green() { return Color("green"); }
    FormattedStringBuilder& Grey() { return Color("grey"); }
    FormattedStringBuilder& LightBlue() { return Color("lightblue"); }
    FormattedStringBuilder& Lime() { return Color("lime"); }
    FormattedStringBuilder& Magenta() { return Color("magenta"); }
    FormattedStringBuilder& Maroon() { return Color("maroon"); }
    FormattedStringBuilder& Navy() { return Color("navy"); }
    FormattedStringBuilder& Olive() { return Color("olive"); }
    FormattedStringBuilder& Orange() { return Color("orange"); }
    FormattedStringBuilder& Purple() { return Color("purple"); }
    FormattedStringBuilder& Red() { return Color("red"); }
    FormattedStringBuilder& Silver() { return Color("silver"); }
    FormattedStringBuilder& Teal() { return Color("teal"); }
    FormattedStringBuilder& White() { return Color("white"); }
    FormattedStringBuilder& Yellow() { return Color("yellow"); }

private:
    // For "hello", Bold then Red makes the opening side "<b><color=red>" and the closing side
    // "</color></b>". The result refers to this builder, so a chain begun on a temporary must be
    // read within the same expression.
    FormattedStringBuilder& Wrap(std::string_view opening, std::string_view closing) {
        Append(opening);
        PushToEnd(closing);
        return *this;
    }

    std::string m_Text;
    std::string _openingTagsBuilder;
    std::string _closingTagsStack;
};

}  // namespace Kavri::StringFormatter
