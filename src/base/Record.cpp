/*
 * Does the part of reading and writing records that needs no knowledge of member types: each Field
 * holds its member's address and function pointers that the header made for its type. A list is
 * first filled through Append, then marked and bounded, since marks find their fields by address.
 * Reading walks the keys of the JSON, hands each value to its field's reader and, for an authored
 * file, checks the marks last. The functions in detail turn enumeration values into names and
 * back.
 */
#include "base/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace base {

void Require(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) throw JsonError(std::string(problem), std::string(field));
}

std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // From "exp, rewards" this takes "exp" and leaves "rewards". After the last name the search
    // finds nothing, and min then empties the list instead of cutting past its end.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

void FieldList::Append(std::string_view& names, void* value, decltype(Field::write) write, decltype(Field::read) read,
                       decltype(Field::isEmpty) isEmpty, decltype(Field::measure) measure) {
    // The name is a view of the caller's text and the value points into the live record, so the
    // list must outlive neither.
    fields.push_back({TakeName(names), value, write, read, isEmpty, measure});
}

Field& FieldList::Find(const void* member) {
    const auto field = std::ranges::find(fields, member, &Field::value);
    if (field == fields.end()) throw std::logic_error("A record marks a member that its FIELDS does not list");
    return *field;
}

void FieldList::MarkMember(bool Field::*flag, const void* member) {
    Field& field = Find(member);
    if (flag == &Field::mustHoldSome && !field.isEmpty) {
        throw std::logic_error(
            fmt::format("A record demands that {} hold something, which it cannot lack", field.name));
    }
    if (flag == &Field::mustBeAboveZero && !field.measure) {
        throw std::logic_error(fmt::format("A record demands that {} be above 0, which is no number", field.name));
    }
    field.*flag = true;
}

void FieldList::SetBounds(std::initializer_list<FieldBound> bounds) {
    for (const FieldBound& bound : bounds) {
        Field& field = Find(bound.member);
        if (!field.measure) throw std::logic_error(fmt::format("A record bounds {}, which has no size", field.name));
        field.most = bound.most;
    }
}

void FieldList::CheckAuthored() const {
    for (const Field& field : fields) {
        Require(!field.mustHoldSome || !field.isEmpty(field.value), field.name, "must not be empty");
        if (!field.measure) continue;
        const double measured = field.measure(field.value);
        // Numbers have a measure but no empty(), while lists, maps and texts have both, so this
        // picks the wording: 21 items under a bound of 20 give "must hold at most 20".
        const bool isNumber = !field.isEmpty;
        Require(
            measured <= field.most, field.name,
            isNumber ? fmt::format("must be at most {}", field.most) : fmt::format("must hold at most {}", field.most));
        Require(!field.mustBeAboveZero || measured > 0, field.name, "must be above 0");
    }
}

Json FieldList::ToObject() const {
    Json::Object object;
    object.reserve(fields.size());
    for (const Field& field : fields) object.emplace_back(field.name, field.Get());
    return object;
}

void FieldList::ReadObject(const Json& json, Reading reading) const {
    const bool isAuthored = IsAuthored(reading);
    for (const auto& [key, value] : json.AsObject()) {
        const auto field = std::ranges::find(fields, key, &Field::name);
        if (field == fields.end()) {
            // Only a lenient reading skips an unknown key. This stands outside the try, so the key
            // is not added to the error a second time.
            Require(reading == Reading::Lenient, key, "there is no such field");
            continue;
        }
        // A field's own record says whether it may be negative: it is not handed down from the enclosing one.
        const Reading inField = !isAuthored            ? reading
                                : field->mayBeNegative ? Reading::AuthoredSigned
                                                       : Reading::Authored;
        try {
            field->read(value, field->value, inField);
        } catch (const JsonError& error) {
            throw error.Inside(key);
        }
    }
    // Runs after the loop, so fields that the file leaves out are checked too, with the values
    // they already had.
    if (isAuthored) CheckAuthored();
}

namespace detail {

std::string NameIn(const EnumTable& table, int value) {
    const auto entry = std::ranges::find(table, value, &EnumTable::value_type::second);
    // A value without a name, say 7, becomes "7", which ValueIn reads back as 7.
    return entry != table.end() ? std::string(entry->first) : std::to_string(value);
}

int ValueIn(const EnumTable& table, std::string_view name) {
    const auto entry = std::ranges::find(table, name, &EnumTable::value_type::first);
    return entry != table.end() ? entry->second : static_cast<int>(ParseKey(name));
}

int64_t ParseKey(std::string_view key) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    // from_chars stops at the first character that is no digit, so "12a" yields 12 without an
    // error; comparing the end refuses it.
    if (error != std::errc() || end != key.data() + key.size()) {
        throw JsonError(fmt::format("\"{}\" is not one of the allowed values", key));
    }
    return value;
}

void RequireNamed(const EnumTable& table, int64_t value) {
    if (std::ranges::find(table, value, &EnumTable::value_type::second) == table.end()) {
        throw JsonError(fmt::format("{} is not one of the allowed values", value));
    }
}

void RequireSign(double value, Reading reading) {
    if (value < 0 && reading == Reading::Authored) throw JsonError("must not be below 0");
}

std::string IndexStep(size_t index) {
    return fmt::format("[{}]", index);
}

}  // namespace detail
}  // namespace base
