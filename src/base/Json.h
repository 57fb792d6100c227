// A JSON value that is cheap to include. The parser behind it is compiled once, in Json.cpp.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

/// Malformed JSON, or a value of the wrong kind. The message names the field.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& problem, std::string field = {});

    /// The same error as seen from the enclosing value; `step` is a key or an "[index]".
    JsonError Inside(std::string_view step) const;

private:
    std::string m_Problem;
    std::string m_Field;
};

/// Objects keep their keys in order, and whole numbers are exact to 64 bits.
class Json {
public:
    enum class Kind { Null, Bool, Int, Real, String, Array, Object };
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value)) {}
    /// Kept as the shortest decimal that reads back as the same float: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// What a key that an object repeats does: authored files refuse it, as a slip of the pen.
    enum class RepeatedKeys { LastWins, Refuse };

    /// Throws JsonError. Comments are allowed, for the sake of hand-written files.
    static Json Parse(std::string_view text, RepeatedKeys repeated = RepeatedKeys::LastWins);
    std::string Dump(bool indented = false) const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsNumber() const { return m_Kind == Kind::Int || m_Kind == Kind::Real; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    // Each throws JsonError for a value of another kind. Of a temporary, such as `Json::Parse(text)`, the text, array,
    // object or member is handed over by value, so that a loop over it does not walk a value already destroyed.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    float AsFloat() const { return static_cast<float>(AsDouble()); }
    const std::string& AsString() const&;
    std::string AsString() &&;
    const Array& AsArray() const&;
    Array& AsArray() &;
    Array AsArray() &&;
    const Object& AsObject() const&;
    Object& AsObject() &;
    Object AsObject() &&;

    /// The member of that name; none if it is absent or this is not an object.
    const Json* Find(std::string_view key) const;
    /// The member of that name, or null.
    const Json& operator[](std::string_view key) const&;
    Json operator[](std::string_view key) &&;
    /// Adds or replaces a member. Null becomes an object.
    Json& Set(std::string_view key, Json value);
    /// Appends an element. Null becomes an array.
    Json& Push(Json value);
    /// Lays `patch` over this value: objects merge key by key, anything else is replaced.
    void Merge(const Json& patch);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind m_Kind = Kind::Null;
    int64_t m_Int = 0;
    double m_Real = 0;
    std::string m_String;
    Array m_Array;
    Object m_Object;
};

}  // namespace base
