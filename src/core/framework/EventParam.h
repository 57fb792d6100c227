#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/Ref.h"

namespace Kavri {

using namespace engine;

/// One value of an event's payload. Reading one that is absent gives the fallback; reading one of another kind gives
/// it too, and logs a warning that names the event and the slot, once for each event, slot and pair of kinds. Numbers
/// of any width and enumerations read as each other.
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
        if (m_Value.has_value()) {
            ReportWrongKind(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> ? typeid(double) : typeid(T));
        }
        return fallback;
    }
    bool AsBool(bool fallback = false) const { return As(fallback); }
    int AsInt(int fallback = 0) const { return As(fallback); }
    float AsFloat(float fallback = 0) const { return As(fallback); }
    std::string AsString() const { return As<std::string>(); }

private:
    friend struct EventParam;

    void ReportWrongKind(const std::type_info& wanted) const;

    std::any m_Value;
    /// Where the value travels, for the warning: set as its event is raised. The name is kept for the whole run.
    const std::string* m_Event = nullptr;
    int8_t m_Slot = -1;
};

/// An event's payload: `{.p0 = true}`, or `{this, ResourceType::Gold}` with a sender.
struct EventParam {
    Ref<Object> sender;
    EventValue p0;
    EventValue p1;
    EventValue p2;
    EventValue p3;
    EventValue p4;

    /// Tells each value the event's name and its slot, for the warning of a value read as the wrong kind.
    void Label(std::string_view eventName);
};

}  // namespace Kavri
