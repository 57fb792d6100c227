/*
 * Connects the sheet downloader with the import of configuration lists. The download is passed on
 * only in the authoring tool; the other two methods serve the import in the header, one matching
 * columns to fields, the other turning a cell into a JSON value of the field's kind.
 */
#include "services/tools/GoogleSheetUtility.h"

#include "core/framework/Pool.h"
#include "platform/Device.h"
#include "services/tools/GoogleSheetToCSV.h"

namespace Kavri {

void GoogleSheetUtility::DownLoadCsvEditor(const std::string& url, bool skipFirstLine,
                                           std::function<void(const Rows&)> onComplete,
                                           std::function<void(const std::string&)> onError) {
    const auto downloader = Pool::Find<_KavriModules::GoogleSheetToCSV>();
    // Both the option and a pooled downloader are needed; without either, the error is logged, the
    // optional callback is told and nothing is requested.
    if (!platform::TheDevice().options.authoring || !downloader) {
        const std::string message = "Sheets are downloaded in the authoring tool only";
        base::LogError("{}", message);
        if (onError) onError(message);
        return;
    }
    downloader->DownLoadCsv(url, skipFirstLine, std::move(onComplete), std::move(onError));
}

// The import compares the result with field names in lower case, so "Item Count" finds the field
// itemCount.
std::string GoogleSheetUtility::NormalisedHeader(const std::string& cell) {
    std::string name = StringHelper::RemoveBetweenParenthesis(cell);
    std::erase(name, ' ');
    name = std::string(Trimmed(name));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::optional<base::Json> GoogleSheetUtility::SetFieldValue(const base::Json& fieldType, const std::string& cell) {
    const std::string_view text = Trimmed(cell);
    switch (fieldType.GetKind()) {
        case base::Json::Kind::Real:
            if (text.empty()) return base::Json(0.0);
            if (const auto number = ParseNumber<double>(text)) return base::Json(*number);
            // No value makes the import give up on a plain field and leave its list as it was.
            return std::nullopt;
        case base::Json::Kind::Int:
            if (text.empty()) return base::Json(0);
            if (const auto number = ParseNumber<int64_t>(text)) return base::Json(*number);
            // An enumeration is stored as a number and named in a sheet; the field reads the name, or refuses it.
            {
                std::string name(text);
                std::erase(name, ' ');
                // "Red Fish" goes on as the text "RedFish".
                return base::Json(name);
            }
        // Any text at all is true, "false" too: the sheets mark with a cross or leave empty.
        case base::Json::Kind::Bool: return base::Json(!cell.empty());
        case base::Json::Kind::String: return base::Json(cell);
        // Kinds that a cell cannot express keep the value the field already has.
        default: return fieldType;
    }
}

}  // namespace Kavri
