/*
 * Turns a spreadsheet address into rows of text cells, and reads CSV text into the same shape. A
 * download cuts the document and sheet ids out of the address, builds the export address from them
 * and posts it through the relay; the reply is a JSON table, so it never passes through ParseCSV.
 * Failures of a download go through one helper that logs and then tells the caller. ParseCSV works
 * on text already at hand: it rewrites quoted commas and line feeds as marks, splits, and turns
 * the marks back cell by cell.
 */
#include "services/tools/GoogleSheetToCSV.h"

#include <regex>

#include "platform/Device.h"
#include "services/time/Endpoints.h"
#include "services/tools/EditorAssetHelper.h"

namespace _KavriModules {
namespace {

const std::regex kSplit{std::string(GoogleSheetToCSV::SPLIT_RE)};
const std::regex kLineSplit{std::string(GoogleSheetToCSV::LINE_SPLIT_RE)};

// The -1 asks the iterator for the text between matches. An empty piece at the very end is
// dropped: "a,b," split at commas gives "a" and "b", while "a,,b" keeps its empty middle.
std::vector<std::string> Split(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, -1), std::sregex_token_iterator()};
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Undoes the marks that ParseCSV puts in: "a<c>b" becomes "a,b" and "<br>" a line feed, also where
// the sheet itself had typed the mark. Backslashes are dropped wherever they stand in the cell.
std::string Decoded(std::string cell) {
    const size_t first = cell.find_first_not_of(GoogleSheetToCSV::TRIM_CHARS);
    const size_t last = cell.find_last_not_of(GoogleSheetToCSV::TRIM_CHARS);
    // A cell of nothing but quotes has no first kept character and becomes empty.
    cell = first == std::string::npos ? std::string() : cell.substr(first, last - first + 1);
    std::erase(cell, '\\');
    ReplaceAll(cell, "<br>", "\n");
    ReplaceAll(cell, "<c>", ",");
    return cell;
}

}  // namespace

std::optional<std::string> GoogleSheetToCSV::GetDocId(std::string_view url) {
    constexpr std::string_view kMarker = "spreadsheets/d/";
    const size_t start = url.find(kMarker);
    // The last slash ends the id, so something must follow the id: "spreadsheets/d/abc/edit" gives
    // "abc".
    const size_t end = url.rfind('/');
    // Without a slash behind the id, the last one found is the marker's own, which lies before the
    // id's start; the check refuses that and keeps the length below from wrapping around.
    if (start == url.npos || end == url.npos || end < start + kMarker.size()) {
        base::LogError("Not a spreadsheet address: no document id in it");
        return std::nullopt;
    }
    return std::string(url.substr(start + kMarker.size(), end - start - kMarker.size()));
}

std::optional<std::string> GoogleSheetToCSV::GetSheetId(std::string_view url) {
    std::string text(url);
    // The sheet's number may stand behind "?" or "#"; with both made "?", one search finds where
    // the parameters begin, and the split below cuts at either.
    std::ranges::replace(text, '#', '?');
    const size_t query = text.find('?');
    if (query == std::string::npos) return std::nullopt;
    std::optional<std::string> sheetId;
    std::string rest = text.substr(query + 1);
    for (const std::string& piece : Split(rest, std::regex("[&;?]"))) {
        if (piece.empty()) continue;
        const size_t equals = piece.find('=');
        const std::string key = piece.substr(0, equals);
        if (key != "gid") continue;
        const std::string value = equals == std::string::npos ? "" : piece.substr(equals + 1);
        // Several gids are joined in their order: "gid=1&gid=2" gives "1,2". A bare "gid" counts
        // as an empty value, which differs from no gid at all.
        sheetId = sheetId ? *sheetId + "," + value : value;
    }
    return sheetId;
}

std::string GoogleSheetToCSV::ParseGoogleSheetUrl(std::string_view docId, std::string_view sheetId) {
    std::string url =
        Kavri::Endpoints::Get().sheetService + "/spreadsheets/d/" + std::string(docId) + "/export?format=csv";
    // An empty sheet id leaves the parameter out; "7" adds "&gid=7".
    if (!sheetId.empty()) url += "&gid=" + std::string(sheetId);
    return url;
}

// Only the document id is required. An address without a gid still gives an export address, one
// that names no sheet.
std::optional<std::string> GoogleSheetToCSV::ParseGoogleSheetUrl(std::string_view url) {
    const std::optional<std::string> docId = GetDocId(url);
    if (!docId) return std::nullopt;
    return ParseGoogleSheetUrl(*docId, GetSheetId(url).value_or(""));
}

// Always logs, while the callback may be empty.
void GoogleSheetToCSV::Fail(const OnError& onError, const std::string& message) {
    base::LogError("{}", message);
    if (onError) onError(message);
}

void GoogleSheetToCSV::DownLoadCsv(std::string_view url, bool skipFirstLine, OnComplete onComplete, OnError onError) {
    // A wrong address is reported at once, before any request is made.
    const std::optional<std::string> exportUrl = ParseGoogleSheetUrl(url);
    if (!exportUrl) return Fail(onError, "Error downloading: not a spreadsheet address");
    base::LogInfo("DownloadCSV: {}", *exportUrl);
    platform::TheDevice().http.Send(EditorAssetHelper::GetWebRequestCsvFromAuthUrl(*exportUrl),
                                    Bound(this, [skipFirstLine, onComplete = std::move(onComplete),
                                                 onError = std::move(onError)](const platform::HttpResponse& response) {
                                        if (!response.Ok())
                                            return Fail(onError, "Error downloading: " + response.error);
                                        base::LogInfo("csvContent: {} bytes", response.body.size());
                                        Rows rows;
                                        try {
                                            // The loop's head holds the parsed table, so it lives
                                            // as long as the rows being read from it.
                                            for (const base::Json table = base::Json::Parse(response.body);
                                                 const base::Json& row : table.AsArray()) {
                                                auto& cells = rows.emplace_back();
                                                // Numbers and other values that are not text are
                                                // kept as their JSON text, so 12 arrives as "12".
                                                for (const base::Json& cell : row.AsArray())
                                                    cells.push_back(cell.IsString() ? cell.AsString() : cell.Dump());
                                            }
                                        } catch (const base::JsonError&) {
                                            // Rows read before the error are thrown away, so a
                                            // broken reply takes the same failure path as an empty
                                            // one and no partial table gets out.
                                            rows.clear();
                                        }
                                        if (rows.empty()) return Fail(onError, "Unknown Error, null Data");
                                        // The emptiness check comes first, so there is a row to
                                        // erase. A sheet of one row then completes with no rows,
                                        // which is not an error.
                                        if (skipFirstLine) rows.erase(rows.begin());
                                        if (onComplete) onComplete(rows);
                                    }));
}

void GoogleSheetToCSV::TestDownloadFromUrl(const std::string& url) {
    base::LogInfo("Document {} sheet {}", GetDocId(url).value_or(""), GetSheetId(url).value_or(""));
    DownLoadCsv(
        url, false, [](const Rows& rows) { base::LogInfo("Downloaded {} rows", rows.size()); },
        [](const std::string& message) { base::LogInfo("Download failed: {}", message); });
}

GoogleSheetToCSV::Rows GoogleSheetToCSV::ParseCSV(std::string_view input, bool skipFirstLine) {
    std::string text(input);
    // A doubled quote stands for one quote inside a cell. It becomes an apostrophe before the loop
    // below, which drops every quote it meets.
    ReplaceAll(text, "\"\"", "'");
    if (text.find('"') != std::string::npos) {
        std::string cleaned;
        bool inQuotes = false;
        for (const char letter : text) {
            if (letter == '"') {
                // Each quote flips the state and is itself left out: "x,y" in quotes becomes
                // x<c>y, which the split at commas then leaves whole.
                inQuotes = !inQuotes;
            } else if (inQuotes && letter == '\n') {
                cleaned += "<br>";
            } else if (inQuotes && letter == ',') {
                cleaned += "<c>";
            } else {
                cleaned += letter;
            }
        }
        text = std::move(cleaned);
    }
    std::vector<std::string> lines = Split(text, kLineSplit);
    if (lines.empty()) lines.emplace_back();
    // The first line sets the width even when it is skipped. With three header cells, a row of
    // five is cut to three, and a row of two stays at two.
    const size_t headerCells = Split(lines[0], kSplit).size();
    Rows rows;
    for (size_t i = skipFirstLine ? 1 : 0; i < lines.size(); ++i) {
        std::vector<std::string> cells = Split(lines[i], kSplit);
        if (cells.empty()) cells.emplace_back();
        auto& row = rows.emplace_back();
        for (size_t c = 0; c < std::min(headerCells, cells.size()); ++c) row.push_back(Decoded(cells[c]));
        if (row.empty()) row.emplace_back();
    }
    return rows;
}

}  // namespace _KavriModules
