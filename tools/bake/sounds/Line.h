#pragma once

#include <map>
#include <string>
#include <vector>

namespace synth {

using Words = std::vector<std::string>;

/// One line of a recipe: a command, then its words and `key=value` options in any order. Mistakes throw.
class Line {
public:
    explicit Line(const std::string& text);

    /// Empty for a blank line or a comment.
    const std::string& Command() const { return m_Command; }

    // Each of these takes what it reads off the line.
    std::string TakeWord();
    Words TakeWords();
    float TakeNumber(float min, float max);
    float TakeOption(const std::string& key, float fallback, float min, float max);
    /// The items of an option written `key=a,b,c`.
    Words TakeList(const std::string& key);

    /// Refuses whatever the command had no use for.
    void RequireAllTaken() const;

private:
    std::string m_Command;
    Words m_Words;
    std::map<std::string, std::string> m_Options;
};

Words Split(const std::string& text, char separator);
float ParseNumber(const std::string& text, float min, float max);

}  // namespace synth
