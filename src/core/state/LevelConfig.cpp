/*
 * Turns the texts of the level lists into records and level names. Malformed JSON and loop lines
 * without a comma are logged, and the rest of the loop list is still read.
 */
#include "core/state/LevelConfig.h"

#include <algorithm>

#include "base/Log.h"

namespace Kavri {
namespace {

/// The lines that are not blank, without their spaces.
std::vector<std::string> CompactLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else if (c != ' ' && c != '\t' && c != '\r') {
            lines.back() += c;
        }
    }
    // Each newline opens a new string, so blank lines and a final newline leave empty ones behind.
    std::erase(lines, "");
    return lines;
}

}  // namespace

LevelConfig LevelConfig::Parse(std::string_view text, std::string_view fileName) {
    try {
        return base::FromJson<LevelConfig>(base::Json::Parse(text));
    } catch (const base::JsonError& error) {
        base::LogError("The level list {} is malformed: {}", fileName, error.what());
        return {};
    }
}

std::vector<std::string> ParseLoopV8Names(std::string_view text) {
    return CompactLines(text);
}

std::vector<std::string> ParseLoopV9Names(std::string_view text) {
    std::vector<std::string> names;
    for (const std::string& line : CompactLines(text)) {
        const size_t comma = line.find(',');
        if (comma == std::string::npos) {
            base::LogError("The line \"{}\" of loop_v9.txt names no level", line);
            continue;
        }
        const std::string rest = line.substr(comma + 1);
        // "3, 27, 5" arrives as "3,27,5", leaves "27,5" and gives "v18_level_27". Without a second
        // comma find gives npos, and substr takes all that is left.
        names.push_back("v18_level_" + rest.substr(0, rest.find(',')));
    }
    return names;
}

}  // namespace Kavri
