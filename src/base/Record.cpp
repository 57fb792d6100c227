#include "base/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace base {

void Require(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) throw JsonError(std::string(problem), std::string(field));
}

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

void FieldList::Append(std::string_view& names, void* value, decltype(Field::write) write, decltype(Field::read) read) {
    fields.push_back({TakeName(names), value, write, read});
}

Json FieldList::ToObject() const {
    Json::Object object;
    object.reserve(fields.size());
    for (const Field& field : fields) object.emplace_back(field.name, field.Get());
    return object;
}

void FieldList::ReadObject(const Json& json, UnknownKeys unknown) const {
    for (const auto& [key, value] : json.AsObject()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end()) {
            Require(unknown == UnknownKeys::Ignore, key, "there is no such field");
            continue;
        }
        try {
            field->read(value, field->value, unknown);
        } catch (const JsonError& error) {
            throw error.Inside(key);
        }
    }
}

namespace detail {

std::string NameIn(const EnumTable& table, int value) {
    const auto entry = std::ranges::find(table, value, &EnumTable::value_type::second);
    return entry != table.end() ? std::string(entry->first) : std::to_string(value);
}

int ValueIn(const EnumTable& table, std::string_view name) {
    const auto entry = std::ranges::find(table, name, &EnumTable::value_type::first);
    return entry != table.end() ? entry->second : static_cast<int>(ParseKey(name));
}

int64_t ParseKey(std::string_view key) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size()) {
        throw JsonError(fmt::format("\"{}\" is not one of the allowed values", key));
    }
    return value;
}

std::string IndexStep(size_t index) {
    return fmt::format("[{}]", index);
}

}  // namespace detail
}  // namespace base
