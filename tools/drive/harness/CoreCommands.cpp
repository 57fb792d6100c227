// The commands that reach the records, the event bus and the scenes.
#include "core/motion/ObjectPool.h"
#include "core/persistence/DataController.h"
#include "core/record/PlayerSecret.h"
#include "core/scenes/SceneController.h"
#include "core/state/Game.h"
#include "harness/Harness.h"
#include "services/analytics/AnalyticSaveData.h"
#include "services/hub/ServiceData.h"
#include "services/hub/ServicesController.h"

namespace drive {
namespace {

using namespace Kavri;
using LiveRecord = DataController::SaveObject;

// Makes a record out of an object in the pool. Both functions look the object up when they are
// called, so the record holds no reference to it.
template <class T>
LiveRecord InPool(std::string_view key) {
    return {std::string(key), [] { return ToJson(Pool::Get<T>()); },
            [](const Json& json) { ReadInto(json, Pool::Get<T>(), Reading::KnownKeys); }};
}

/// The records are loaded, and the bus is there, only once the first scene and the consent step are over.
DataController& RequireStarted() {
    const auto data = Controllers::Get<DataController>();
    if (!data || !data->IsLoaded()) throw CommandError("the game has not started yet");
    return *data;
}

// Joins the automatically saved records with four that are reached through the pool. The saved
// ones come first, so they would win if a key occurred twice. The record is returned by value
// because the list is local.
LiveRecord FindRecord(const std::string& key) {
    std::vector<LiveRecord> records = RequireStarted().AutoSaveObjects();
    records.push_back(InPool<PlayerSecret>(DataController::PLAYER_DATA_KEY));
    records.push_back(InPool<ServiceData>(ServicesController::SERVICE_DATA_KEY));
    records.push_back(InPool<AnalyticSaveData>(ServicesController::ANALYTIC_DATA_KEY));
    records.push_back(InPool<Game>("Game"));

    // These views point into the keys of `records`, which must stay unchanged until the message is
    // built.
    std::vector<std::string_view> keys;
    for (const LiveRecord& record : records) {
        if (record.key == key) return record;
        keys.push_back(record.key);
    }
    throw CommandError(fmt::format("no record \"{}\"; there are {}", key, fmt::join(keys, ", ")));
}

/// Touches only the fields that the patch names, and none if any of it is wrong.
void Merge(const LiveRecord& record, const Json& patch) {
    // For a record {a: 1, b: 2} and the patch {a: 5}, undo becomes {a: 1} and change {a: 5}; b is
    // in neither, so it is not written.
    const Json before = record.write();
    Json undo = Json::Object();
    for (const auto& [field, value] : patch.AsObject()) {
        // Thrown while undo is still being collected, before the record has been touched.
        if (!before.Find(field)) throw CommandError(fmt::format("{} has no field \"{}\"", record.key, field));
        undo.Set(field, before[field]);
    }
    Json change = undo;
    change.Merge(patch);
    try {
        record.read(change);
    } catch (const JsonError&) {
        // The failed read may already have written some of the fields, so the old values are put
        // back before the error goes on to the caller.
        record.read(undo);
        throw;
    }
}

void Get(Arguments& arguments, Json& answer) {
    answer.Set("value", FindRecord(arguments.Word("a record")).write());
}

void Set(Arguments& arguments, Json&) {
    const LiveRecord record = FindRecord(arguments.Word("a record"));
    try {
        // Both a text that is not JSON and a value that the record refuses arrive as a JsonError,
        // and both leave here as a CommandError.
        Merge(record, Json::Parse(arguments.Rest("JSON")));
    } catch (const JsonError& error) {
        throw CommandError(error.what());
    }
}

void Raise(Arguments& arguments, Json&) {
    const std::string name = arguments.Word("an event");
    // Called only for its check: before the start it throws, and the event is not raised.
    RequireStarted();
    EventController::RaiseEvent(name);
}

void AddScene(Arguments&, Json& answer) {
    const auto scenes = _BaseBehaviour::Scene();
    // Without a scene controller, or while it names no current scene, the answer falls back to the
    // engine's active scene.
    const bool hasContent = scenes && !scenes->CurrentScene.empty();
    answer.Set("scene", hasContent ? scenes->CurrentScene : TheWorld().ActiveScene().Name());
}

int CountNodes(const Node& node) {
    // The node itself counts, so a leaf gives 1 and a parent of two leaves gives 3.
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(node.Child(i));
    return count;
}

/// The nodes of the objects that wait in a pool for reuse, which are as many as were ever out at once.
void AddPooled(Arguments&, Json& answer) {
    int pooled = 0;
    for (const Ref<ObjectPool>& pool : FindAll<ObjectPool>()) {
        const Node& node = pool->GetNode();
        for (int i = 0; i < node.ChildCount(); ++i) {
            // A direct child that is switched off is waiting for reuse and counts with its whole
            // subtree. An active one is in use and is skipped, as is the pool's own node.
            if (!node.Child(i).IsActiveSelf()) pooled += CountNodes(node.Child(i));
        }
    }
    answer.Set("pooled", pooled);
}

const Extension kCoreCommands([](Harness& harness) {
    harness.AddCommand("get", Get);
    harness.AddCommand("set", Set);
    harness.AddCommand("raise", Raise);
    harness.AddCommand("screen", AddScene);
    harness.AddCommand("stats", AddPooled);

    // Shared by the subscriber and the command, because both outlive this function.
    const auto heard = std::make_shared<Json::Array>();
    EventController::Deliveries().Subscribe(harness, [heard](std::string_view name) { heard->push_back(name); });
    // The list is emptied as it is answered, so each "events" reports only the deliveries since
    // the one before.
    harness.AddCommand("events", [heard](Arguments&, Json& answer) { answer.Set("bus", std::exchange(*heard, {})); });
});

}  // namespace
}  // namespace drive
