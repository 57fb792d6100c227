/*
 * Parses, writes and queries Json values. The nlohmann parser sends events to Builder, which keeps
 * a stack of the containers still open and adds each finished value to the one around it. Writer
 * walks a finished tree and appends its text to one string. The kind of a Json tells which of its
 * fields holds the content, so the typed accessors check it before they read. A failed check or
 * parse throws JsonError, whose field path grows from the inside out, one Inside call at a time.
 */
#include "base/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace base {
namespace {

// Counts the containers open at once: the 128th may open, the 129th is refused. Writer recurses
// once per level, so this also bounds its stack use for parsed values.
constexpr size_t kMaxDepth = 128;

const char* NameOf(Json::Kind kind) {
    constexpr std::array kNames = {"null",   "true or false", "a whole number", "a number",
                                   "a text", "a list",        "an object"};
    return kNames.at(static_cast<size_t>(kind));
}

/// Builds a Json from the parser's events.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Builder(Json::RepeatedKeys repeated) : m_Repeated(repeated) {}

    Json root;

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_unsigned(uint64_t value) override {
        // 9223372036854775807 still fits and stays exact; 9223372036854775808 and above become a
        // Real, which may round.
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object{}); }
    bool start_array(size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& value) override {
        Container& parent = m_Open.back();
        if (m_Repeated == Json::RepeatedKeys::Refuse && parent.value.Find(value)) {
            throw JsonError("the key is given twice", PathTo(value));
        }
        parent.key = std::move(value);
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        // The library's message opens with its own error code in brackets, and may end by quoting the input.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw JsonError(std::string(message.substr(0, message.find("; last read"))));
    }

private:
    // A container still being filled, with the name that its next value goes under. Each level has
    // its own key, so a nested object cannot overwrite the one its parent is waiting to use.
    struct Container {
        Json value;
        std::string key;
    };

    bool Add(Json value) {
        if (m_Open.empty()) {
            root = std::move(value);
        } else if (Container& parent = m_Open.back(); parent.value.IsArray()) {
            parent.value.Push(std::move(value));
        } else {
            // A repeated key that is let through keeps its first position and takes the last
            // value: {"a":1,"b":2,"a":3} gives a = 3, then b = 2.
            parent.value.Set(parent.key, std::move(value));
        }
        return true;
    }

    /// As JsonError::Inside spells it, from the outermost value.
    std::string PathTo(std::string_view key) const {
        std::string path;
        // Each step names the place of the next open container in its parent. An array has not
        // received that container yet, so its size is the index: the repeated b in
        // {"a":[0,{"b":1,"b":2}]} is reported at a[1].b.
        for (size_t depth = 1; depth < m_Open.size(); ++depth) {
            const Container& parent = m_Open[depth - 1];
            if (parent.value.IsArray()) {
                path += fmt::format("[{}]", parent.value.AsArray().size());
            } else {
                path += fmt::format("{}{}", path.empty() ? "" : ".", parent.key);
            }
        }
        return fmt::format("{}{}{}", path, path.empty() ? "" : ".", key);
    }

    bool Open(Json container) {
        if (m_Open.size() == kMaxDepth) throw JsonError("nested too deeply");
        m_Open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Json done = std::move(m_Open.back().value);
        m_Open.pop_back();
        return Add(std::move(done));
    }

    Json::RepeatedKeys m_Repeated;
    std::vector<Container> m_Open;
};

class Writer {
public:
    explicit Writer(bool indented) : m_Indented(indented) {}

    std::string out;

    void Write(const Json& json) {
        switch (json.GetKind()) {
            case Json::Kind::Null: out += "null"; break;
            case Json::Kind::Bool: out += json.AsBool() ? "true" : "false"; break;
            case Json::Kind::Int: out += fmt::format_int(json.AsInt()).c_str(); break;
            case Json::Kind::Real: WriteReal(json.AsDouble()); break;
            case Json::Kind::String: WriteString(json.AsString()); break;
            case Json::Kind::Array: WriteItems('[', json.AsArray(), ']'); break;
            case Json::Kind::Object: WriteItems('{', json.AsObject(), '}'); break;
        }
    }

private:
    void Write(const Json::Object::value_type& member) {
        WriteString(member.first);
        out += m_Indented ? ": " : ":";
        Write(member.second);
    }

    template <class Items>
    void WriteItems(char open, const Items& items, char close) {
        out += open;
        ++m_Depth;
        for (const auto& item : items) {
            if (&item != &items.front()) out += ',';
            BreakLine();
            Write(item);
        }
        --m_Depth;
        if (!items.empty()) BreakLine();
        out += close;
    }

    void BreakLine() {
        if (m_Indented) out.append(1, '\n').append(2 * m_Depth, ' ');
    }

    void WriteReal(double value) {
        // JSON has no spelling for infinity, and a save that cannot be read back is worse than a zero.
        const std::string text = fmt::format("{}", std::isfinite(value) ? value : 0.0);
        out += text;
        // Without a point or an exponent, 3.0 could be written as 3 and come back as an Int; 1e+20
        // already shows that it is a Real.
        if (text.find_first_of(".e") == std::string::npos) out += ".0";
    }

    void WriteString(const std::string& text) {
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, isPlain)) {
            out.append(1, '"').append(text).append(1, '"');
        } else {
            // Escapes quotes, backslashes and control characters, keeps other UTF-8 as it is, and
            // puts a replacement character for invalid bytes, where the library's default handler
            // would throw.
            out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        }
    }

    bool m_Indented;
    size_t m_Depth = 0;
};

// Goes through text because a plain cast would keep the float's binary error: 0.1f would become
// 0.10000000149011612 rather than 0.1.
double ShortestDecimal(float value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.begin(), text.end(), value).ptr;
    double result = 0;
    std::from_chars(text.data(), end, result);
    return result;
}

}  // namespace

// The base class is built before the members, so the message is made while `field` is still
// intact; only then is it moved into m_Field.
JsonError::JsonError(const std::string& problem, std::string field)
    : runtime_error(field.empty() ? problem : field + ": " + problem), m_Problem(problem), m_Field(std::move(field)) {}

// The path so far goes after the step: b inside a gives a.b, [0] inside a gives a[0], and an empty
// path leaves just a.
JsonError JsonError::Inside(std::string_view step) const {
    const bool needsPoint = !m_Field.empty() && !m_Field.starts_with('[');
    return JsonError(m_Problem, fmt::format("{}{}{}", step, needsPoint ? "." : "", m_Field));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_Kind(Kind::Bool), m_Int(value ? 1 : 0) {}
Json::Json(int64_t value) : m_Kind(Kind::Int), m_Int(value) {}
Json::Json(float value) : Json(ShortestDecimal(value)) {}
Json::Json(double value) : m_Kind(Kind::Real), m_Real(value) {}
Json::Json(std::string value) : m_Kind(Kind::String), m_String(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would turn into a bool, since the built-in pointer
// conversion is preferred to one through a class.
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(Array value) : m_Kind(Kind::Array), m_Array(std::move(value)) {}
Json::Json(Object value) : m_Kind(Kind::Object), m_Object(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text, RepeatedKeys repeated) {
    Builder builder(repeated);
    // The two flags demand that the text ends after one value and let comments be skipped. The
    // returned flag needs no check, since Builder reports parse errors by throwing.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return std::move(builder.root);
}

std::string Json::Dump(bool indented) const {
    Writer writer(indented);
    writer.Write(*this);
    return std::move(writer.out);
}

void Json::Expect(Kind kind) const {
    if (m_Kind != kind) throw JsonError(fmt::format("expected {}, found {}", NameOf(kind), NameOf(m_Kind)));
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return m_Int != 0;
}

int64_t Json::AsInt() const {
    constexpr double kLargestExact = 9007199254740992.0;
    // A Real counts as whole up to 2 to the 53rd, the range in which a double holds each integer
    // exactly: 3.0 gives 3, while 2.5, infinity and NaN fall through to Expect and throw.
    if (m_Kind == Kind::Real && m_Real == std::trunc(m_Real) && std::abs(m_Real) <= kLargestExact) {
        return static_cast<int64_t>(m_Real);
    }
    Expect(Kind::Int);
    return m_Int;
}

double Json::AsDouble() const {
    if (m_Kind == Kind::Int) return static_cast<double>(m_Int);
    Expect(Kind::Real);
    return m_Real;
}

const std::string& Json::AsString() const& {
    Expect(Kind::String);
    return m_String;
}

std::string Json::AsString() && {
    Expect(Kind::String);
    return std::move(m_String);
}

const Json::Array& Json::AsArray() const& {
    Expect(Kind::Array);
    return m_Array;
}

Json::Array& Json::AsArray() & {
    Expect(Kind::Array);
    return m_Array;
}

Json::Array Json::AsArray() && {
    Expect(Kind::Array);
    return std::move(m_Array);
}

const Json::Object& Json::AsObject() const& {
    Expect(Kind::Object);
    return m_Object;
}

Json::Object& Json::AsObject() & {
    Expect(Kind::Object);
    return m_Object;
}

Json::Object Json::AsObject() && {
    Expect(Kind::Object);
    return std::move(m_Object);
}

const Json* Json::Find(std::string_view key) const {
    // Scans in stored order without checking the kind: a value of another kind has no members, so
    // nothing is found.
    for (const auto& [name, value] : m_Object) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const& {
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

Json Json::operator[](std::string_view key) && {
    const Json* member = Find(key);
    return member ? std::move(const_cast<Json&>(*member)) : Json();
}

Json& Json::Set(std::string_view key, Json value) {
    if (IsNull()) m_Kind = Kind::Object;
    if (const Json* member = Find(key)) {
        const_cast<Json&>(*member) = std::move(value);
    } else {
        // Reached for a wrong kind too, as Find yields nothing there; AsObject then throws before
        // anything is added.
        AsObject().emplace_back(key, std::move(value));
    }
    return *this;
}

Json& Json::Push(Json value) {
    if (IsNull()) m_Kind = Kind::Array;
    AsArray().push_back(std::move(value));
    return *this;
}

void Json::Merge(const Json& patch) {
    if (!IsObject() || !patch.IsObject()) {
        *this = patch;
        return;
    }
    for (const auto& [key, value] : patch.m_Object) {
        // A key absent here starts as null, so Merge replaces it with a copy of the patch's value.
        // Laying {"a":{"y":2},"l":[2]} over {"a":{"x":1},"l":[1]} gives
        // {"a":{"x":1,"y":2},"l":[2]}. A null in the patch is stored, not taken as a removal.
        Json merged = (*this)[key];
        merged.Merge(value);
        Set(key, std::move(merged));
    }
}

bool Json::operator==(const Json& other) const {
    // So 1 equals 1.0. Two Ints skip this path, because going through double would blur values
    // beyond 2 to the 53rd.
    if (IsNumber() && other.IsNumber() && m_Kind != other.m_Kind) return AsDouble() == other.AsDouble();
    // Objects compare member by member in stored order, so the same members in another order are
    // unequal.
    return m_Kind == other.m_Kind && m_Int == other.m_Int && m_Real == other.m_Real && m_String == other.m_String &&
           m_Array == other.m_Array && m_Object == other.m_Object;
}

}  // namespace base
