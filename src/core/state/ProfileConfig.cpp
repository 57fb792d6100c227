/*
 * Picks avatars by id or at random, both of which rely on the non-empty list that Validate
 * demands.
 */
#include "core/state/ProfileConfig.h"

#include "core/state/ConfigChecks.h"
#include "core/util/MathHelper.h"

namespace Kavri {

void ProfileConfig::Validate() const {
    RequireSome(listAva, "listAva");
}

const std::string& ProfileConfig::GetAva(int id) const {
    // With five avatars, id 9 gives index 4 and id -2 gives index 0.
    return listAva.at(MathHelper::ClampInt(id, 0, static_cast<int>(listAva.size()) - 1));
}

int ProfileConfig::GetRandomAvaID() const {
    return static_cast<int>(RandomHelper::Index(listAva.size()));
}

}  // namespace Kavri
