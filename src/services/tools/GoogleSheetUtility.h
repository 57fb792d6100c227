#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/Record.h"
#include "core/util/StringHelper.h"
#include "services/store/ParseNumber.h"

namespace Kavri {

/// Turns a sheet's rows into the elements of a list of a configuration record: the header names the element's fields,
/// each further row is one element. Downloading a sheet is for the authoring tool only.
struct GoogleSheetUtility {
    using Rows = std::vector<std::vector<std::string>>;

    /// Outside the authoring tool this only reports that it belongs there.
    static void DownLoadCsvEditor(const std::string& url, bool skipFirstLine,
                                  std::function<void(const Rows&)> onComplete,
                                  std::function<void(const std::string&)> onError);

    /// Downloads the sheet (in the authoring tool only) and imports its rows into `list`.
    template <class Element>
    static void ParseGoogleDocToConfigAsset(const std::string& docUrl, std::vector<Element>& list,
                                            std::string assetName, std::function<void(bool)> onLoadComplete = {}) {
        DownLoadCsvEditor(docUrl, false,
                          [&list, assetName, onLoadComplete](const Rows& rows) {
                              ParseCSVToConfigAsset(rows, list, assetName, onLoadComplete);
                          },
                          {});
    }
    /// Replaces `list`. A cell that does not convert ends the import, and the list stays as it was.
    template <class Element>
    static bool ParseCSVToConfigAsset(Rows csvData, std::vector<Element>& list, std::string_view assetName,
                                      const std::function<void(bool)>& onLoadComplete = {});
    /// How many elements differ between two lists.
    template <class Element>
    static int CalculateChange(const std::vector<Element>& older, const std::vector<Element>& newer);
    /// The cell as a JSON value of the kind that `fieldType` has; none for an empty cell of a kind without an empty
    /// value.
    static std::optional<base::Json> SetFieldValue(const base::Json& fieldType, const std::string& cell);
    static std::string NormalisedHeader(const std::string& cell);
};

template <class Element>
bool GoogleSheetUtility::ParseCSVToConfigAsset(Rows csvData, std::vector<Element>& list, std::string_view assetName,
                                               const std::function<void(bool)>& onLoadComplete) {
    if (csvData.empty()) return false;
    Element prototype{};
    const base::FieldList fields = base::FieldsOf(prototype);
    std::vector<std::optional<size_t>> columns;
    for (const std::string& header : csvData.front()) {
        const std::string name = NormalisedHeader(header);
        std::optional<size_t> column;
        for (size_t f = 0; f < fields.fields.size(); ++f) {
            std::string fieldName(fields.fields[f].name);
            for (char& c : fieldName) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (fieldName == name) column = f;
        }
        columns.push_back(column);
    }
    csvData.erase(csvData.begin());
    std::vector<Element> parsed;
    for (const auto& row : csvData) {
        Element element{};
        base::FieldList target = base::FieldsOf(element);
        bool hasValue = false;
        for (size_t c = 0; c < columns.size(); ++c) {
            if (!columns[c]) continue;
            const std::string cell = c < row.size() ? row[c] : "";
            hasValue |= !Trimmed(cell).empty();
            const base::Field& field = target.fields[*columns[c]];
            base::Json current = field.Get();
            if (current.IsArray()) {
                if (Trimmed(cell).empty()) continue;
                // An empty list shows nothing of its elements' kind: the first reading it takes decides.
                std::vector<base::Json> kinds;
                if (!current.AsArray().empty()) kinds.push_back(current.AsArray().front());
                kinds.insert(kinds.end(), {base::Json(0), base::Json(0.0), base::Json(cell)});
                bool isAdded = false;
                for (const base::Json& kind : kinds) {
                    const auto value = SetFieldValue(kind, cell);
                    if (!value) continue;
                    base::Json grown = current;
                    grown.Push(*value);
                    try {
                        field.Set(grown);
                        isAdded = true;
                        break;
                    } catch (const base::JsonError&) {
                    }
                }
                if (!isAdded) return false;
                continue;
            }
            const auto value = SetFieldValue(current, cell);
            if (!value) return false;
            try {
                field.Set(*value);
            } catch (const base::JsonError& error) {
                base::LogError("{}: {}", assetName, error.what());
                return false;
            }
        }
        if (hasValue) parsed.push_back(std::move(element));
    }
    if (onLoadComplete) onLoadComplete(true);
    base::LogInfo("{} Change Count: {}", assetName, CalculateChange(list, parsed));
    list = std::move(parsed);
    return true;
}

template <class Element>
int GoogleSheetUtility::CalculateChange(const std::vector<Element>& older, const std::vector<Element>& newer) {
    const size_t shorter = std::min(older.size(), newer.size());
    int changes = static_cast<int>(std::max(older.size(), newer.size()) - shorter);
    for (size_t i = 0; i < shorter; ++i) changes += base::ToJson(older[i]).Dump() != base::ToJson(newer[i]).Dump();
    return changes;
}

}  // namespace Kavri
