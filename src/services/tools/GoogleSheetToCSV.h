#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/framework/BaseBehaviour.h"

namespace _KavriModules {

/// Fetches a published spreadsheet through the relay, and reads CSV text into rows of cells.
class GoogleSheetToCSV : public Kavri::BaseBehaviour {
public:
    using Rows = std::vector<std::vector<std::string>>;
    using OnComplete = std::function<void(const Rows& rows)>;
    using OnError = std::function<void(const std::string& message)>;

    /// What lies between "spreadsheets/d/" and the last "/"; none, with an error logged, where the address has not
    /// both.
    static std::optional<std::string> GetDocId(std::string_view url);
    /// The "gid" of the address's query, "#" counting as "?".
    static std::optional<std::string> GetSheetId(std::string_view url);
    static std::optional<std::string> ParseGoogleSheetUrl(std::string_view url);
    static std::string ParseGoogleSheetUrl(std::string_view docId, std::string_view sheetId);

    static constexpr std::string_view SPLIT_RE = R"re(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))re";
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    static constexpr char TRIM_CHARS = '"';

    void DownLoadCsv(std::string_view url, bool skipFirstLine, OnComplete onComplete, OnError onError);
    /// Downloads the sheet at this address and logs what came.
    void TestDownloadFromUrl(const std::string& url);
    /// Cells may be quoted, and hold commas and line breaks then.
    static Rows ParseCSV(std::string_view input, bool skipFirstLine);

private:
    static void Fail(const OnError& onError, const std::string& message);
};

}  // namespace _KavriModules
