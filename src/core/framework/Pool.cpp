#include "core/framework/Pool.h"

#include <vector>

#include "base/Log.h"
#include "engine/scene/World.h"

namespace Kavri {
namespace {

struct PoolContents {
    ObjectRegistry sceneObjects;
    std::unordered_map<std::string_view, std::shared_ptr<void>> records;
    std::unordered_map<std::string_view, std::function<std::shared_ptr<void>()>> factories;
    /// A record can be replaced while a caller further up the stack holds a reference to it. That happens a handful
    /// of times in a run, so the old ones are simply kept.
    std::vector<std::shared_ptr<void>> retired;

    void Retire(std::shared_ptr<void>& record) {
        if (record) retired.push_back(std::move(record));
    }
};

}  // namespace

void Pool::ClearAll() {
    ClearAllSingle();
    ClearAllCreate();
}

void Pool::ClearAllSingle() {
    auto& contents = PerWorld<PoolContents>();
    contents.sceneObjects.Clear();
    for (auto& [key, record] : contents.records) contents.Retire(record);
}

void Pool::ClearAllCreate() {
    PerWorld<PoolContents>().factories.clear();
}

ObjectRegistry& Pool::SceneObjects() {
    return PerWorld<PoolContents>().sceneObjects;
}

const std::shared_ptr<void>& Pool::FindRecord(std::string_view key) {
    return PerWorld<PoolContents>().records[key];
}

void Pool::SetRecord(std::string_view key, std::shared_ptr<void> record) {
    if (!record) return RefuseNull();
    auto& contents = PerWorld<PoolContents>();
    std::shared_ptr<void>& entry = contents.records[key];
    if (entry == record) return;
    contents.Retire(entry);
    entry = std::move(record);
}

Pool::Factory& Pool::FactoryFor(std::string_view key) {
    return PerWorld<PoolContents>().factories[key];
}

void Pool::RefuseNull() {
    LogError("Cannot set null object to Pool");
}

}  // namespace Kavri
