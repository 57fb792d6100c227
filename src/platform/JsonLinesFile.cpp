/*
 * Appends lines to a log file and rewrites it with its newer half once it outgrows its limit.
 */
#include "platform/JsonLinesFile.h"

#include <fstream>
#include <string>

#include "platform/Files.h"

namespace platform {

void JsonLinesFile::Append(std::string_view line) {
    std::error_code error;
    std::filesystem::create_directories(m_File.parent_path(), error);
    {
        // The inner scope closes the stream, so the size read below includes this line.
        std::ofstream out(m_File, std::ios::app | std::ios::binary);
        out << line << '\n';
    }
    if (std::filesystem::file_size(m_File, error) > m_MaxBytes) DropOlderHalf();
}

void JsonLinesFile::DropOlderHalf() {
    const std::string text = ReadFile(m_File).value_or("");
    // Cuts after a line's end: of "aa\nbb\ncc\n", 9 bytes, the search starts at 4, finds 5 and
    // keeps "cc\n".
    size_t cut = text.find('\n', text.size() / 2);
    cut = cut == std::string::npos ? text.size() : cut + 1;
    (void)WriteFile(m_File, std::string_view(text).substr(cut));
}

}  // namespace platform
