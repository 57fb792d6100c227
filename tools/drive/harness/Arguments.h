#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Math.h"

namespace drive {

/// A command that is malformed, or cannot be carried out now.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command line, taken from the left. `what` names the argument in the CommandError for a missing one.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return m_Rest.empty(); }
    std::string Word(std::string_view what);
    double Number(std::string_view what);
    base::Vec2 Point();
    /// Everything that is left, spaces included.
    std::string Rest(std::string_view what);
    /// Whether the next word is a number.
    bool StartsWithNumber() const;
    /// Throws if anything is left.
    void End() const;

private:
    std::string_view NextWord() const;
    void Require(std::string_view what) const;

    std::string_view m_Rest;
};

}  // namespace drive
