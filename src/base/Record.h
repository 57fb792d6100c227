// Records: plain structs that list their fields once, and get JSON, deep copies and editing from that list.
//
//     struct Chest {
//         int exp = 0;
//         std::vector<Reward> rewards;
//         FIELDS(exp, rewards)
//         void Validate() const { Require(exp > 0, "exp", "must be above 0"); }  // optional; runs after each read
//     };
//
// A field's name is its JSON key. An absent key leaves the field as it was; in a stored record null empties it. A field
// that must tell null from empty is a std::optional or a std::shared_ptr. A type with a stored form of its own offers
// `Json WriteJson(const T&)` and `void ReadJson(const Json&, T&)` beside it.
//
// Authored files are read more strictly (Reading::Authored), and a record says beside its field list what it allows
// or demands of them:
//
//         MAY_BE_NEGATIVE(offset)  // these numbers may be below 0, as no other field's may
//         NOT_EMPTY(rewards)       // these lists, maps, texts or records that have an empty() must hold something
//         AT_MOST({exp, 100000}, {rewards, 20})  // a number's largest value, or a list's, map's or text's most items
//         ABOVE_ZERO(period)       // these numbers divide or repeat something, so 0 will not do
#pragma once

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "base/Json.h"

/// Lists a record's stored fields, in the order in which they are written.
#define FIELDS(...)                                                                 \
    static constexpr size_t kFieldCount = ::base::detail::CountNames(#__VA_ARGS__); \
    template <class List>                                                           \
    void ListFields(List& fieldList) {                                              \
        fieldList.Add(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                     \
    }

/// The same for a record that derives from another.
#define FIELDS_EXTENDING(Base, ...)                                                                     \
    static constexpr size_t kFieldCount = Base::kFieldCount + ::base::detail::CountNames(#__VA_ARGS__); \
    template <class List>                                                                               \
    void ListFields(List& fieldList) {                                                                  \
        Base::ListFields(fieldList);                                                                    \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__);                                                       \
    }

/// The fields of a record whose numbers, in an authored file, may be below 0.
#define MAY_BE_NEGATIVE(...)                                        \
    template <class List>                                           \
    void ListNegativeFields(List& fieldList) {                      \
        fieldList.Mark(&::base::Field::mayBeNegative, __VA_ARGS__); \
    }

/// The fields of a record that an authored file must leave holding something.
#define NOT_EMPTY(...)                                             \
    template <class List>                                          \
    void ListRequiredFields(List& fieldList) {                     \
        fieldList.Mark(&::base::Field::mustHoldSome, __VA_ARGS__); \
    }

/// The largest value of a record's numbers, or the most items of its lists, maps and texts, in an authored file: what
/// play can show or count through in a frame, so that a slip of the pen cannot stall the game or exhaust its memory.
#define AT_MOST(...)                          \
    template <class List>                     \
    void ListBoundedFields(List& fieldList) { \
        fieldList.SetBounds({__VA_ARGS__});   \
    }

/// The fields of a record whose numbers, in an authored file, must be above 0: divisors, periods and steps.
#define ABOVE_ZERO(...)                                               \
    template <class List>                                             \
    void ListPositiveFields(List& fieldList) {                        \
        fieldList.Mark(&::base::Field::mustBeAboveZero, __VA_ARGS__); \
    }

/// Gives an enumeration's values their names, for EnumName, for map keys and for hand-written files.
#define ENUM_NAMES(Enum, ...)                                                                    \
    inline const ::base::EnumTable& NamesOf(Enum) {                                              \
        using enum Enum;                                                                         \
        static const ::base::EnumTable table = ::base::MakeEnumTable(#__VA_ARGS__, __VA_ARGS__); \
        return table;                                                                            \
    }

namespace base {
namespace detail {

/// The names in a list such as "a, b, c".
constexpr size_t CountNames(std::string_view names) {
    if (names.find_first_not_of(' ') == std::string_view::npos) return 0;
    return static_cast<size_t>(std::count(names.begin(), names.end(), ',')) + 1;
}

/// Stands for any member's value in a brace list that is never evaluated.
struct AnyMember {
    template <class T>
    operator T() const;  // NOLINT(google-explicit-constructor)
};

template <class T, class... Members>
consteval size_t CountMembers(Members... members) {
    if constexpr (requires { T{members..., AnyMember{}}; }) {
        return CountMembers<T>(members..., AnyMember{});
    } else {
        return sizeof...(Members);
    }
}

}  // namespace detail

/// An aggregate record whose FIELDS names every member, so that none is left out of its stored form unseen.
template <class T>
concept ListsEveryMember = std::is_aggregate_v<T> && detail::CountMembers<T>()
== T::kFieldCount;

/// Authored files are read strictly: a key that no field has, null in place of a value, a number that its enumeration
/// does not name, a number below 0 where the record does not allow one, and an empty list that the record demands
/// are slips of the pen. Stored records are read leniently, so that an older or newer form of them still reads.
enum class Reading {
    Lenient,
    /// Lenient but for keys that no field has, as for the levels and the driver's changes to live records.
    KnownKeys,
    Authored,
    /// Authored, within a field that MAY_BE_NEGATIVE names.
    AuthoredSigned,
};

constexpr bool IsAuthored(Reading reading) {
    return reading == Reading::Authored || reading == Reading::AuthoredSigned;
}

template <class T>
Json ToJson(const T& value);
/// Reads over `value`. Throws JsonError, and may then have changed some of it.
template <class T>
void ReadInto(const Json& json, T& value, Reading reading = Reading::Lenient);

/// For a record's Validate: throws a JsonError that names the field.
void Require(bool holds, std::string_view field, std::string_view problem);

/// One field of a live record.
struct Field {
    std::string_view name;
    void* value;
    Json (*write)(const void* value);
    void (*read)(const Json& json, void* value, Reading reading);
    /// None for a value that cannot be empty.
    bool (*isEmpty)(const void* value) = nullptr;
    /// A number's value, or the items that a list, map or text holds; none for other values.
    double (*measure)(const void* value) = nullptr;
    bool mayBeNegative = false;
    bool mustHoldSome = false;
    bool mustBeAboveZero = false;
    double most = std::numeric_limits<double>::infinity();

    Json Get() const { return write(value); }
    void Set(const Json& json) const { read(json, value, Reading::Lenient); }
};

/// One member's bound in AT_MOST.
struct FieldBound {
    const void* member;
    double most;

    template <class T>
    FieldBound(const T& member, double most) : member(&member), most(most) {}  // NOLINT(google-explicit-constructor)
};

/// Takes the first name off a list such as "a, b, c".
std::string_view TakeName(std::string_view& names);

/// What FIELDS fills in.
struct FieldList {
    std::vector<Field> fields;

    template <class... Ts>
    void Add([[maybe_unused]] std::string_view names, Ts&... values) {
        (Append(names, &values, &Write<Ts>, &Read<Ts>, EmptinessOf<Ts>(), MeasureOf<Ts>()), ...);
    }

    /// Sets the largest value of these members.
    void SetBounds(std::initializer_list<FieldBound> bounds);

    /// Sets `flag` on the fields of these members.
    template <class... Ts>
    void Mark(bool Field::*flag, const Ts&... members) {
        (MarkMember(flag, &members), ...);
    }

    Json ToObject() const;
    void ReadObject(const Json& json, Reading reading) const;

private:
    template <class T>
    static Json Write(const void* value) {
        return ToJson(*static_cast<const T*>(value));
    }
    template <class T>
    static void Read(const Json& json, void* value, Reading reading) {
        ReadInto(json, *static_cast<T*>(value), reading);
    }
    template <class T>
    static constexpr decltype(Field::isEmpty) EmptinessOf() {
        if constexpr (requires(const T& held) { held.empty(); }) {
            return [](const void* value) { return static_cast<const T*>(value)->empty(); };
        } else {
            return nullptr;
        }
    }
    template <class T>
    static constexpr decltype(Field::measure) MeasureOf() {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            return [](const void* value) { return static_cast<double>(*static_cast<const T*>(value)); };
        } else if constexpr (requires(const T& held) { held.size(); }) {
            return [](const void* value) { return static_cast<double>(static_cast<const T*>(value)->size()); };
        } else {
            return nullptr;
        }
    }
    void Append(std::string_view& names, void* value, decltype(Field::write) write, decltype(Field::read) read,
                decltype(Field::isEmpty) isEmpty, decltype(Field::measure) measure);
    Field& Find(const void* member);
    void MarkMember(bool Field::*flag, const void* member);
    void CheckAuthored() const;
};

template <class T>
concept Record = requires(T& record, FieldList& list) {
    record.ListFields(list);
};

template <Record T>
FieldList FieldsOf(T& record) {
    FieldList list;
    record.ListFields(list);
    if constexpr (requires { record.ListNegativeFields(list); }) record.ListNegativeFields(list);
    if constexpr (requires { record.ListRequiredFields(list); }) record.ListRequiredFields(list);
    if constexpr (requires { record.ListBoundedFields(list); }) record.ListBoundedFields(list);
    if constexpr (requires { record.ListPositiveFields(list); }) record.ListPositiveFields(list);
    return list;
}

using EnumTable = std::vector<std::pair<std::string_view, int>>;

template <class... Enums>
EnumTable MakeEnumTable(std::string_view names, Enums... values) {
    return {{TakeName(names), static_cast<int>(values)}...};
}

namespace detail {

std::string NameIn(const EnumTable& table, int value);
int ValueIn(const EnumTable& table, std::string_view name);
int64_t ParseKey(std::string_view key);
std::string IndexStep(size_t index);

template <class T>
const EnumTable& TableOf() {
    if constexpr (requires { NamesOf(T{}); }) {
        return NamesOf(T{});
    } else {
        static const EnumTable kNone;
        return kNone;
    }
}

/// Throws a JsonError unless the enumeration's ENUM_NAMES names the value.
void RequireNamed(const EnumTable& table, int64_t value);

/// An authored file may give an enumeration only the values that its ENUM_NAMES names, by name or by number.
template <class T>
T ReadEnum(const Json& json, Reading reading) {
    const int64_t value = json.IsString() ? ValueIn(TableOf<T>(), json.AsString()) : json.AsInt();
    if (IsAuthored(reading)) RequireNamed(TableOf<T>(), value);
    return static_cast<T>(value);
}

/// Throws a JsonError for a number below 0 where the reading does not allow one.
void RequireSign(double value, Reading reading);

template <class T>
constexpr bool kIsNullable = false;
template <class T>
constexpr bool kIsNullable<std::optional<T>> = true;
template <class T>
constexpr bool kIsNullable<std::shared_ptr<T>> = true;

template <class T>
void Emplace(std::optional<T>& value) {
    value = T();
}
template <class T>
void Emplace(std::shared_ptr<T>& value) {
    value = std::make_shared<T>();
}

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (std::is_enum_v<Key>) {
        return NameIn(TableOf<Key>(), static_cast<int>(key));
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <class Key>
Key ReadKey(const std::string& key, Reading reading) {
    if constexpr (std::is_enum_v<Key>) {
        return ReadEnum<Key>(Json(key), reading);
    } else if constexpr (std::is_integral_v<Key>) {
        return static_cast<Key>(ParseKey(key));
    } else {
        return key;
    }
}

template <class Map>
void ReadMap(const Json& json, Map& map, Reading reading) {
    map.clear();
    for (const auto& [key, item] : json.AsObject()) {
        try {
            ReadInto(item, map[ReadKey<typename Map::key_type>(key, reading)], reading);
        } catch (const JsonError& error) {
            throw error.Inside(key);
        }
    }
}

template <class List>
void ReadList(const Json& json, List& list, Reading reading) {
    list.clear();
    size_t index = 0;
    for (const Json& item : json.AsArray()) {
        try {
            typename List::value_type element{};
            ReadInto(item, element, reading);
            list.insert(list.end(), std::move(element));
        } catch (const JsonError& error) {
            throw error.Inside(IndexStep(index));
        }
        ++index;
    }
}

}  // namespace detail

/// The name given in ENUM_NAMES; a value without one is spelt as its number.
template <class Enum>
std::string EnumName(Enum value) {
    return detail::NameIn(NamesOf(value), static_cast<int>(value));
}

template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (Record<T>) {
        return FieldsOf(const_cast<T&>(value)).ToObject();
    } else if constexpr (detail::kIsNullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_constructible_v<Json, const T&>) {
        return Json(value);
    } else if constexpr (requires { typename T::mapped_type; }) {
        Json::Object object;
        for (const auto& [key, item] : value) object.emplace_back(detail::WriteKey(key), ToJson(item));
        return object;
    } else {
        Json::Array array;
        for (const auto& item : value) array.push_back(ToJson<typename T::value_type>(item));
        return array;
    }
}

template <class T>
void ReadInto(const Json& json, T& value, [[maybe_unused]] Reading reading) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (requires { ReadJson(json, value); }) {
        ReadJson(json, value);
    } else if constexpr (detail::kIsNullable<T>) {
        if (json.IsNull()) return value.reset();
        if (!value) detail::Emplace(value);
        ReadInto(json, *value, reading);
    } else if constexpr (Record<T>) {
        if (!json.IsNull() || IsAuthored(reading)) FieldsOf(value).ReadObject(json, reading);
        if constexpr (requires { value.Validate(); }) value.Validate();
    } else if constexpr (std::is_enum_v<T>) {
        value = detail::ReadEnum<T>(json, reading);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.AsInt())) throw JsonError("the number is out of range");
        detail::RequireSign(static_cast<double>(json.AsInt()), reading);
        value = static_cast<T>(json.AsInt());
    } else if constexpr (std::is_floating_point_v<T>) {
        detail::RequireSign(json.AsDouble(), reading);
        value = static_cast<T>(json.AsDouble());
    } else if (json.IsNull() && !IsAuthored(reading)) {
        value.clear();
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.AsString();
    } else if constexpr (requires { typename T::mapped_type; }) {
        detail::ReadMap(json, value, reading);
    } else {
        detail::ReadList(json, value, reading);
    }
}

/// Throws JsonError.
template <class T>
T FromJson(const Json& json, Reading reading = Reading::Lenient) {
    T value{};
    ReadInto(json, value, reading);
    return value;
}

/// A copy of the listed fields that shares nothing with the original, not even through a shared_ptr.
template <class T>
T DeepCopy(const T& value) {
    return FromJson<T>(ToJson(value));
}

}  // namespace base
