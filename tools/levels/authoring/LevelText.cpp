/*
 * Turns a level into the JSON text of a level file. LevelText builds one record per tube with
 * TubeJson, which drops default values through WithoutBlanks, and hands the result to Listing for
 * layout. Listing itself drops nothing, so a caller that wants blanks gone has to remove them
 * first.
 */
#include "levels/authoring/LevelText.h"

#include <fmt/format.h>

namespace levels {
namespace {

using base::Json;

bool IsBlank(const Json& json) {
    switch (json.GetKind()) {
        case Json::Kind::Null: return true;
        case Json::Kind::Bool: return !json.AsBool();
        case Json::Kind::Int:
        case Json::Kind::Real: return json.AsDouble() == 0;
        case Json::Kind::String: return json.AsString().empty();
        case Json::Kind::Array: return json.AsArray().empty();
        case Json::Kind::Object: return json.AsObject().empty();
    }
    return false;
}

std::string ListText(const Json& json) {
    // The first element decides for the whole list. An empty list or a list of numbers stays on
    // one line.
    if (!json.IsArray() || json.AsArray().empty() || !json.AsArray()[0].IsObject()) return json.Dump();
    std::vector<std::string> lines;
    for (const Json& element : json.AsArray()) lines.push_back(element.Dump());
    return fmt::format("[\n    {}\n  ]", fmt::join(lines, ",\n    "));
}

Json TubeJson(const Kavri::BottleData& tube) {
    // P goes in first and unfiltered, so zeros inside it stay in the file.
    Json json = Json::Object{{"P", base::ToJson(tube.P)}};
    Json rest = WithoutBlanks(base::ToJson(tube));
    // To WithoutBlanks a propIndex of 0 is blank and -1 is not, the reverse of what the file
    // needs, so it is taken out here and added by its own test.
    std::erase_if(rest.AsObject(),
                  [](const auto& member) { return member.first == "P" || member.first == "propIndex"; });
    json.Merge(rest);
    // The one field whose default is not blank.
    if (tube.propIndex >= 0) json.Set("propIndex", tube.propIndex);
    return json;
}

}  // namespace

std::string Listing(const Json& object) {
    std::vector<std::string> members;
    for (const auto& [key, value] : object.AsObject())
        members.push_back(fmt::format("\"{}\": {}", key, ListText(value)));
    return fmt::format("{{\n  {}\n}}\n", fmt::join(members, ",\n  "));
}

Json WithoutBlanks(const Json& json) {
    Json result = json;
    if (result.IsArray()) {
        // Blank elements stay in the array, since removing one would shift the places of those
        // after it.
        for (Json& element : result.AsArray()) element = WithoutBlanks(element);
    } else if (result.IsObject()) {
        // Members are cleaned before they are judged, so {"a": {"b": 0}} shrinks to {}.
        for (auto& member : result.AsObject()) member.second = WithoutBlanks(member.second);
        std::erase_if(result.AsObject(), [](const auto& member) { return IsBlank(member.second); });
    }
    return result;
}

std::string LevelText(const Kavri::LevelData& level) {
    Json tubes;
    for (const auto& tube : level.B) tubes.Push(TubeJson(*tube));
    Json json = Json::Object{{"B", tubes}};
    if (!level.lstOrderCI.empty()) json.Set("lstOrderCI", base::ToJson(level.lstOrderCI));
    return Listing(json);
}

}  // namespace levels
