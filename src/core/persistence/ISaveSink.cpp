/*
 * Keeps one sink reference per world; registering overwrites it, and the reference is tied to the
 * owner's life, not to the sink's.
 */
#include "core/persistence/ISaveSink.h"

#include "engine/scene/World.h"

namespace Kavri {
namespace {

struct RegisteredSink {
    engine::Ref<ISaveSink> sink;
};

}  // namespace

void ISaveSink::Register(const engine::Object& owner, ISaveSink& sink) {
    engine::PerWorld<RegisteredSink>().sink = engine::Ref<ISaveSink>(owner, &sink);
}

engine::Ref<ISaveSink> ISaveSink::Registered() {
    return engine::PerWorld<RegisteredSink>().sink;
}

}  // namespace Kavri
