// The player record's stored form: the core's fields with each part's fields spliced in after the key that it names,
// then the derived values, the core's first. Its field list is instantiated here and nowhere else.
#include <algorithm>
#include <iterator>
#include <map>

#include "core/record/PlayerSecret.h"

namespace Kavri {
namespace {

using Members = base::Json::Object;

struct StoredPart {
    const RecordPartKind* kind;
    void* part;
};

Members::iterator FindKey(Members& members, std::string_view key) {
    return std::ranges::find(members, key, &Members::value_type::first);
}

void Insert(Members& members, Members::iterator at, base::Json fields) {
    Members& inserted = fields.AsObject();
    members.insert(at, std::make_move_iterator(inserted.begin()), std::make_move_iterator(inserted.end()));
}

/// Where the part's first field stands.
size_t PlaceOf(Members& members, const StoredPart& stored) {
    const base::FieldList fields = stored.kind->fields(stored.part);
    if (fields.fields.empty()) return members.size();
    return static_cast<size_t>(FindKey(members, fields.fields.front().name) - members.begin());
}

}  // namespace

base::Json WriteJson(const PlayerSecret& record) {
    base::Json json = base::FieldsOf(const_cast<PlayerSecret&>(record)).ToObject();
    Members& members = json.AsObject();

    // A part may follow another part's key, so each waits until that key is there; one whose key never comes goes last.
    std::vector<StoredPart> waiting;
    record.parts.ForEach([&waiting](const RecordPartKind& kind, void* part) { waiting.push_back({&kind, part}); });
    // Parts that follow the same key stand in the order of their kinds.
    std::map<std::string_view, std::string> lastAfter;
    std::vector<StoredPart> stored;
    for (bool isPlacing = true; isPlacing;) {
        isPlacing = false;
        for (auto next = waiting.begin(); next != waiting.end();) {
            const std::string_view key = next->kind->after;
            const auto after = FindKey(members, lastAfter.contains(key) ? lastAfter[key] : key);
            if (after == members.end()) {
                ++next;
                continue;
            }
            base::Json fields = next->kind->fields(next->part).ToObject();
            if (!fields.AsObject().empty()) lastAfter[key] = fields.AsObject().back().first;
            Insert(members, std::next(after), std::move(fields));
            stored.push_back(*next);
            next = waiting.erase(next);
            isPlacing = true;
        }
    }
    for (const StoredPart& last : waiting) {
        Insert(members, members.end(), last.kind->fields(last.part).ToObject());
        stored.push_back(last);
    }

    json.Set("IsFirstTime", record.IsFirstTime());
    json.Set("LevelSessionCount", record.LevelSessionCount());
    std::ranges::sort(stored, {}, [&members](const StoredPart& part) { return PlaceOf(members, part); });
    for (const StoredPart& part : stored) {
        if (part.kind->writeDerived) part.kind->writeDerived(part.part, json);
    }
    return json;
}

void ReadJson(const base::Json& json, PlayerSecret& record) {
    base::FieldsOf(record).ReadObject(json, base::Reading::Lenient);
    record.parts.ForEach([&json](const RecordPartKind& kind, void* part) {
        kind.fields(part).ReadObject(json, base::Reading::Lenient);
    });
}

}  // namespace Kavri
