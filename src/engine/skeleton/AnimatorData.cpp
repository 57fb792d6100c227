/*
 * Turns an animator's JSON into its states, triggers and starting state, and looks states up by
 * name. The clips are read first, because the names in the other fields are checked against them;
 * a wrong name is refused at loading rather than found while playing.
 */
#include "engine/skeleton/AnimatorData.h"

#include "engine/skeleton/ClipFile.h"

namespace engine {

using namespace clip_file;

std::shared_ptr<const AnimatorData> AnimatorData::Load(std::string_view name) {
    return LoadOnce<AnimatorData>("skeletons/animators/" + std::string(name), &FromJson);
}

AnimatorData AnimatorData::FromJson(const Json& json) {
    RefuseOtherKeys(json, {"start", "triggers", "clips"});
    AnimatorData data;
    const auto findState = [&data](std::string_view state) { return data.FindState(state); };
    const auto requireState = [&data](const std::string& state, std::string_view field) {
        // An empty name passes, as it stands for no state.
        Require(state.empty() || data.FindState(state), field, "there is no clip \"" + state + "\"");
    };

    ReadSection(json, "clips", [&](const std::string& name, const Json& clip) {
        for (const Track& track : data.states.emplace_back(ReadClip(name, clip, findState)).tracks) {
            Require(track.property != Property::Channel, track.Path(), R"(expected "node.property")");
        }
    });
    // Checked only after all clips are read, so a clip may lead to a later one or to itself.
    for (const Clip& state : data.states) requireState(state.next, "clips." + state.name + ".next");

    ReadSection(json, "triggers", [&](const std::string& trigger, const Json& state) {
        requireState(data.triggers[trigger] = state.AsString(), {});
    });
    if (const Json* start = json.Find("start")) {
        Require(start->IsString(), "start", "expected the name of a clip");
        requireState(data.start = start->AsString(), "start");
    }
    return data;
}

// The pointer leads into `states` and holds only while that vector is unchanged. Of clips with the
// same name, the first is found.
const Clip* AnimatorData::FindState(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &Clip::name);
    return found != states.end() ? &*found : nullptr;
}

}  // namespace engine
