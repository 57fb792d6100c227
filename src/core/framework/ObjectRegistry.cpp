/*
 * Looks up an entry by its class key and treats one whose object has died as absent.
 */
#include "core/framework/ObjectRegistry.h"

namespace Kavri {

const ObjectRegistry::Entry* ObjectRegistry::FindAlive(std::string_view key) const {
    const auto found = m_Entries.find(key);
    return found != m_Entries.end() && found->second.keeper ? &found->second : nullptr;
}

}  // namespace Kavri
