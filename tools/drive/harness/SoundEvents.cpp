// The "sounds" of the events command.

#include "engine/audio/Audio.h"
#include "harness/Harness.h"

namespace drive {

namespace {

const Extension kSoundEvents([](Harness& harness) {
    const auto played = std::make_shared<base::Json::Array>();
    // Assigned rather than subscribed, so it replaces whatever handler this world's Audio had.
    engine::PerWorld<engine::Audio>().onPlayed = [played](const engine::AudioClip& clip) {
        played->emplace_back(clip.name);
    };
    // Fills only "sounds", beside the "analytics" that another handler of this name sets, and
    // starts the list afresh.
    harness.AddCommand("events",
                       [played](Arguments&, base::Json& answer) { answer.Set("sounds", std::exchange(*played, {})); });
});

}  // namespace

}  // namespace drive
