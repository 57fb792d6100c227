/*
 * Keeps one program-wide table of part kinds and gives each record one untyped object per kind. A
 * part carries no tag: its index in m_Parts equals its kind's index in the table, so making,
 * copying and finding parts all depend on that shared order.
 */
#include "core/record/RecordParts.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/framework/Pool.h"
#include "core/record/PlayerSecret.h"

namespace Kavri {
namespace {

std::vector<RecordPartKind>& Registered() {
    static std::vector<RecordPartKind> kinds;
    return kinds;
}

}  // namespace

const std::vector<RecordPartKind>& RecordParts::Kinds() {
    // The static's initialiser runs the listing once. Add goes through Registered instead, because
    // calling Kinds during the listing would enter this initialiser again.
    static const bool isListed = (ListRecordParts(), true);
    (void)isListed;
    return Registered();
}

void RecordParts::Add(RecordPartKind kind) {
    std::vector<RecordPartKind>& kinds = Registered();
    const auto earlier = std::ranges::find(kinds, kind.type, &RecordPartKind::type);
    // Replacing in place keeps the kind's index, on which records already made depend.
    if (earlier != kinds.end()) {
        *earlier = kind;
    } else {
        kinds.push_back(kind);
    }
}

RecordParts::RecordParts() {
    for (const RecordPartKind& kind : Kinds()) m_Parts.push_back(kind.make());
}

RecordParts::RecordParts(const RecordParts& other) {
    other.ForEach([this](const RecordPartKind& kind, const void* part) { m_Parts.push_back(kind.copy(part)); });
}

RecordParts& RecordParts::operator=(const RecordParts& other) {
    if (this != &other) *this = RecordParts(other);
    return *this;
}

RecordParts::~RecordParts() = default;

void* RecordParts::Find(std::type_index type) const {
    const std::vector<RecordPartKind>& kinds = Kinds();
    const auto kind = std::ranges::find(kinds, type, &RecordPartKind::type);
    // A record made before a kind was appended has fewer parts than there are kinds.
    if (kind == kinds.end() || static_cast<size_t>(kind - kinds.begin()) >= m_Parts.size()) {
        throw std::logic_error(
            fmt::format("The player's record has no part {}: list it in ListRecordParts", type.name()));
    }
    return m_Parts[static_cast<size_t>(kind - kinds.begin())].get();
}

RecordParts& PlayerParts() {
    return Pool::Get<PlayerSecret>().parts;
}

}  // namespace Kavri
