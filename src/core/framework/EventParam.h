#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace Kavri {

using namespace engine;

/// One value of an event's payload. Reading one that is absent, or of another kind, gives the fallback. Numbers of
/// any width and enumerations read as each other.
class EventValue {
public:
    EventValue() = default;
    EventValue(std::nullptr_t) {}
    template <class T>
    requires(!std::same_as<T, EventValue>) EventValue(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            m_Value = value;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            m_Value = static_cast<int64_t>(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            m_Value = static_cast<double>(value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            m_Value = std::string(value);
        } else if constexpr (std::is_invocable_v<T&>) {
            m_Value = Action(std::move(value));
        } else {
            m_Value = std::move(value);
        }
    }

    bool HasValue() const { return m_Value.has_value(); }

    template <class T>
    T As(T fallback = {}) const {
        if constexpr (std::is_enum_v<T> || (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)) {
            if (const auto* whole = std::any_cast<int64_t>(&m_Value)) return static_cast<T>(*whole);
            if (const auto* real = std::any_cast<double>(&m_Value)) return static_cast<T>(*real);
        } else if (const T* value = std::any_cast<T>(&m_Value)) {
            return *value;
        }
        return fallback;
    }
    bool AsBool(bool fallback = false) const { return As(fallback); }
    int AsInt(int fallback = 0) const { return As(fallback); }
    float AsFloat(float fallback = 0) const { return As(fallback); }
    std::string AsString() const { return As<std::string>(); }

private:
    std::any m_Value;
};

/// An event's payload: `{.p0 = true}`, or `{this, ResourceType::Gold}` with a sender.
struct EventParam {
    Ref<Object> sender;
    EventValue p0;
    EventValue p1;
    EventValue p2;
    EventValue p3;
    EventValue p4;
};

}  // namespace Kavri
