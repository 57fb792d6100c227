/*
 * Keeps one opener per resource type in each world and runs it on request. Setting a type again
 * replaces its opener. Open tests for an empty function as well as a missing entry, since calling
 * an empty std::function throws.
 */
#include "ui/resources/ResourceShops.h"

#include <map>

#include "engine/scene/World.h"

namespace Kavri {
namespace {

struct Openers {
    std::map<ResourceType, std::function<void()>> byType;
};

}  // namespace

void ResourceShops::Set(ResourceType type, std::function<void()> open) {
    engine::PerWorld<Openers>().byType[type] = std::move(open);
}

void ResourceShops::Open(ResourceType type) {
    const auto& openers = engine::PerWorld<Openers>().byType;
    if (const auto opener = openers.find(type); opener != openers.end() && opener->second) opener->second();
}

}  // namespace Kavri
