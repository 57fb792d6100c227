/*
 * Supplies the diagnostics of event payloads: raising an event labels its values with name and
 * slot, and a mismatched read uses that label in its warning.
 */
#include "core/framework/EventParam.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "base/Log.h"

namespace Kavri {

namespace {

std::string TypeName(const std::type_info& type) {
    if (type == typeid(bool)) return "a flag";
    // Both stored forms of a number share one wording, since they read as each other.
    if (type == typeid(int64_t) || type == typeid(double)) return "a number";
    if (type == typeid(std::string)) return "a text";
    if (type == typeid(Action)) return "an action";
    int status = 0;
    // The demangler allocates with malloc, hence the free deleter; if it fails, the raw type name
    // is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : type.name();
}

/// The names of the events raised so far, each kept once for the run.
const std::string* Kept(std::string_view eventName) {
    // Elements of a std::set do not move on insertion, so the pointers held by values stay valid
    // as names are added.
    static std::set<std::string, std::less<>> names;
    auto found = names.find(eventName);
    if (found == names.end()) found = names.emplace(eventName).first;
    return &*found;
}

}  // namespace

void EventValue::ReportWrongKind(const std::type_info& wanted) const {
    const std::string held = TypeName(m_Value.type());
    const std::string asked = TypeName(wanted);
    const std::string where = m_Event ? fmt::format("\"{}\" p{}", *m_Event, m_Slot) : std::string("an event's payload");
    static std::set<std::string> told;
    // A repeat of the same place and pair of kinds ends here, which keeps a read in every frame
    // from flooding the log.
    if (!told.insert(fmt::format("{} {} {}", where, held, asked)).second) return;
    base::LogWarning("The value of {} is {} but was read as {}: the fallback is used", where, held, asked);
}

void EventParam::Label(std::string_view eventName) {
    const std::string* name = Kept(eventName);
    EventValue* const values[] = {&p0, &p1, &p2, &p3, &p4};
    for (int8_t slot = 0; slot < 5; ++slot) {
        values[slot]->m_Event = name;
        values[slot]->m_Slot = slot;
    }
}

}  // namespace Kavri
