/*
 * Turns marked-up UTF-8 into runs of one look each, and characters back into UTF-8. ParseRichText
 * eats the text from the front: at a '<' it offers Reader what stands before the next '>', and
 * what Reader refuses is decoded as plain characters. Reader keeps the open colours and sizes as
 * stacks and copies their tops into each new run. No input is an error: bad bytes turn into a
 * replacement character and unknown tags into text.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

namespace engine {

using namespace base;

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Needs a text that is not empty. A sequence that breaks off leaves the byte that broke it in
// `text`, to be read as a character of its own.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 has three, so E2 82 AC builds up 0x2,
    // 0x82 and then 0x20AC. A count of 1 is a continuation byte with no lead before it.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return kReplacement;
        character = character << 6U | (static_cast<uint8_t>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    // Refuses a character spelled in more bytes than it needs: C0 80 decodes to 0, below the 0x80
    // where two bytes begin.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kLeastOfLength[length] || character > 0x10FFFF || isSurrogate ? kReplacement : character;
}

/// What follows `start` in a tag, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view start, std::string_view tag) {
    if (!tag.starts_with(start)) return {};
    tag.remove_prefix(start.size());
    return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<Color> ReadColor(std::string_view value) {
    constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"white", kWhite},
        {"black", kBlack},
        {"red", Color::Hex(0xF0323C)},
        {"green", Color::Hex(0x22B43C)},
        {"blue", Color::Hex(0x2467F5)},
        {"yellow", Color::Hex(0xFFD51E)},
        {"orange", Color::Hex(0xFF8419)},
    };
    for (const auto& [name, color] : kNamed) {
        if (name == value) return color;
    }
    return Color::Parse(value);
}

/// "40", "80%", or "+4" and "-4" from the style's size.
std::optional<float> ReadSize(std::string_view value, float styleSize) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // std::from_chars reads a minus but not a plus, so only the plus is cut off. With a style size
    // of 40, "+50%" gives 20 + 40 = 60.
    if (value.starts_with('+')) value.remove_prefix(1);
    const bool isPercentage = value.ends_with('%');
    if (isPercentage) value.remove_suffix(1);
    float size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size()) return {};
    if (isPercentage) size *= styleSize / 100;
    if (isRelative) size += styleSize;
    // std::from_chars also accepts "inf" and "nan", which must not become sizes.
    return size > 0 && std::isfinite(size) ? std::optional(size) : std::nullopt;
}

/// The tags that are open, and the runs so far.
class Reader {
public:
    explicit Reader(float size) : m_StyleSize(size) {}

    void Add(char32_t character) {
        // Waits for a character, so that several tags in a row make one run. The flag starts out
        // true, which is why runs.back() always exists below.
        if (std::exchange(m_NeedsRun, false)) runs.push_back(NewRun());
        runs.back().characters += character;
    }

    /// Returns whether it is a tag.
    bool Obey(std::string_view tag) {
        if (const auto name = ValueAfter("sprite name=", tag)) {
            runs.emplace_back(NewRun()).sprite = *name;
        } else if (tag == "b" || tag == "/b") {
            // A flag, not a stack: one closing tag ends bold however often it was opened.
            m_IsBold = tag == "b";
        } else if (tag == "/color") {
            // A closing tag with nothing open still counts as a tag, and so vanishes from the
            // text.
            if (!m_Colors.empty()) m_Colors.pop_back();
        } else if (tag == "/size") {
            if (!m_Sizes.empty()) m_Sizes.pop_back();
        } else if (const auto color = ReadColor(ValueAfter("color=", tag).value_or(""))) {
            m_Colors.push_back(*color);
        } else if (const auto size = ReadSize(ValueAfter("size=", tag).value_or(""), m_StyleSize)) {
            m_Sizes.push_back(*size);
        } else {
            return false;
        }
        m_NeedsRun = true;
        return true;
    }

    std::vector<TextRun> runs;

private:
    TextRun NewRun() const {
        return {m_Colors.empty() ? std::nullopt : std::optional(m_Colors.back()),
                m_Sizes.empty() ? m_StyleSize : m_Sizes.back(), m_IsBold};
    }

    float m_StyleSize;
    std::vector<Color> m_Colors;
    std::vector<float> m_Sizes;
    bool m_IsBold = false;
    bool m_NeedsRun = true;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, float size, bool obeysTags) {
    Reader reader(size);
    while (!text.empty()) {
        const size_t close = obeysTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        // A refused tag gives up only its '<' as text. Reading goes on right behind it, so a real
        // tag further along is still found.
        if (close != std::string_view::npos && reader.Obey(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            reader.Add(TakeCharacter(text));
        }
    }
    return std::move(reader.runs);
}

std::string ToUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // For 0x20AC this is 2: the lead is 0xE0 | 0x2, and the loop adds 0x82 and 0xAC.
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        constexpr std::array<uint32_t, 4> kLeads{0, 0xC0, 0xE0, 0xF0};
        text += static_cast<char>(kLeads[trailing] | character >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80U | (character >> (6 * i) & 0x3FU));
    }
    return text;
}

}  // namespace engine
