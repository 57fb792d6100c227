// The features' parts of the player's record. A feature keeps its saved fields in a record of its own, in its own
// folder; the app lists the parts (app/RecordParts.cpp), and the player's record stores them among its own fields, in
// the one stored object "PlayerData".
//
//     struct StarChestRecord {                 an aggregate whose FIELDS names every member
//         int star = 0;
//         FIELDS(star)
//         void InitFirstTime();                optional: at a new player's first start
//         void InitStartGame();                optional: at every start, after the record is read
//         void WriteDerived(base::Json&) const optional: values written after every field, never read back
//         void OnRename(const std::string&)    optional: the player has taken a new name in the profile
//     };
//     RecordParts::Register<StarChestRecord>("hasSetProfileName");    its fields follow that stored key
//     PlayerPart<StarChestRecord>().star                               the pooled player's part
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/Record.h"

namespace Kavri {

/// How the player's record keeps one kind of part.
struct RecordPartKind {
    std::type_index type;
    /// The stored key that the part's fields follow, which keeps the stored object in its order. A part whose key is
    /// not in the object goes at its end.
    std::string_view after;
    std::shared_ptr<void> (*make)();
    std::shared_ptr<void> (*copy)(const void* part);
    base::FieldList (*fields)(void* part);
    void (*writeDerived)(const void* part, base::Json& object);
    void (*initFirstTime)(void* part);
    void (*initStartGame)(void* part);
    void (*onRename)(void* part, const std::string& name);
};

/// Lists the parts of the player's record by calling RecordParts::Register for each. The app defines it.
void ListRecordParts();

/// The parts that one player's record holds: one of each registered kind, made with the record.
class RecordParts {
public:
    /// Stores the parts of kind T after the key `after`. Registering a kind again replaces it.
    template <class T>
    static void Register(std::string_view after);
    /// In the order of registration. The first call lists them.
    static const std::vector<RecordPartKind>& Kinds();

    RecordParts();
    RecordParts(const RecordParts& other);
    RecordParts& operator=(const RecordParts& other);
    RecordParts(RecordParts&&) noexcept = default;
    RecordParts& operator=(RecordParts&&) noexcept = default;
    ~RecordParts();

    template <class T>
    T& Get() {
        return *static_cast<T*>(Find(typeid(T)));
    }
    template <class T>
    const T& Get() const {
        return *static_cast<const T*>(Find(typeid(T)));
    }

    /// Each part with its kind, in the order of the kinds.
    template <class F>
    void ForEach(F&& visit) const {
        for (size_t i = 0; i < m_Parts.size(); ++i) visit(Kinds()[i], m_Parts[i].get());
    }

private:
    static void Add(RecordPartKind kind);
    void* Find(std::type_index type) const;

    std::vector<std::shared_ptr<void>> m_Parts;
};

/// The pooled player's record's parts.
RecordParts& PlayerParts();

template <class T>
T& PlayerPart() {
    return PlayerParts().Get<T>();
}

template <class T>
void RecordParts::Register(std::string_view after) {
    static_assert(base::ListsEveryMember<T>, "a record part is an aggregate whose FIELDS lists every member");
    RecordPartKind kind{
        .type = typeid(T),
        .after = after,
        .make = [] { return std::shared_ptr<void>(std::make_shared<T>()); },
        .copy =
            [](const void* part) { return std::shared_ptr<void>(std::make_shared<T>(*static_cast<const T*>(part))); },
        .fields = [](void* part) { return base::FieldsOf(*static_cast<T*>(part)); },
        .writeDerived = nullptr,
        .initFirstTime = nullptr,
        .initStartGame = nullptr,
        .onRename = nullptr,
    };
    if constexpr (requires(const T& part, base::Json& json) { part.WriteDerived(json); }) {
        kind.writeDerived = [](const void* part, base::Json& json) { static_cast<const T*>(part)->WriteDerived(json); };
    }
    if constexpr (requires(T & part) { part.InitFirstTime(); }) {
        kind.initFirstTime = [](void* part) { static_cast<T*>(part)->InitFirstTime(); };
    }
    if constexpr (requires(T & part) { part.InitStartGame(); }) {
        kind.initStartGame = [](void* part) { static_cast<T*>(part)->InitStartGame(); };
    }
    if constexpr (requires(T & part, const std::string& name) { part.OnRename(name); }) {
        kind.onRename = [](void* part, const std::string& name) { static_cast<T*>(part)->OnRename(name); };
    }
    Add(kind);
}

}  // namespace Kavri
