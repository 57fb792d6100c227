/*
 * Forwards reads of the level package to the two functions that Serve stored for the current
 * world. Until then both pointers are null, so Read gives none and Has gives false; a later Serve
 * replaces both together.
 */
#include "core/state/PackagedFiles.h"

#include "engine/scene/World.h"

namespace Kavri {
namespace {

struct Served {
    PackagedFiles::Reader read = nullptr;
    PackagedFiles::Finder has = nullptr;
};

}  // namespace

void PackagedFiles::Serve(Reader read, Finder has) {
    engine::PerWorld<Served>() = {.read = read, .has = has};
}

std::optional<std::string> PackagedFiles::Read(std::string_view fileNameWithExtension) {
    const Served& served = engine::PerWorld<Served>();
    return served.read ? served.read(fileNameWithExtension) : std::nullopt;
}

bool PackagedFiles::Has(std::string_view fileNameWithExtension) {
    const Served& served = engine::PerWorld<Served>();
    return served.has && served.has(fileNameWithExtension);
}

}  // namespace Kavri
