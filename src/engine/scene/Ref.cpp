#include "engine/scene/Ref.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {

// Generations start at 1, so the default id is never alive.
constinit std::vector<uint32_t> s_Generations;
constinit std::vector<uint32_t> s_FreeSlots;

}  // namespace

bool ObjectId::IsAlive() const {
    return generation != 0 && s_Generations[slot] == generation;
}

Object::Object() {
    if (s_FreeSlots.empty()) {
        s_FreeSlots.push_back(static_cast<uint32_t>(s_Generations.size()));
        s_Generations.push_back(1);
    }
    m_Id = {s_FreeSlots.back(), s_Generations[s_FreeSlots.back()]};
    s_FreeSlots.pop_back();
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (!IsAlive()) return;
    ++s_Generations[m_Id.slot];
    s_FreeSlots.push_back(m_Id.slot);
}

void ThrowEmptyRef(const char* where) {
    // The compiler's name for the function ends in "T = Kavri::Bottle]".
    std::string_view type = where;
    type.remove_prefix(type.rfind("= ") + 2);
    type.remove_suffix(1);
    throw std::logic_error(fmt::format("used an empty Ref<{}>", type));
}

}  // namespace engine
