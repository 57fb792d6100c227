#pragma once

#include <map>
#include <memory>

#include "engine/skeleton/Clip.h"

namespace engine {

/// The states of an Animator: a file in assets/skeletons/animators/, or the same made in code.
struct AnimatorData {
    /// This world's one copy of "skeletons/animators/<name>.json". Throws an error that names the file and the field.
    static std::shared_ptr<const AnimatorData> Load(std::string_view name);
    /// Throws JsonError.
    static AnimatorData FromJson(const Json& json);

    const Clip* FindState(std::string_view state) const;

    std::vector<Clip> states;
    /// The state that it enters whenever its node is activated; none if empty.
    std::string start;
    /// The state that each trigger leads to.
    std::map<std::string, std::string, std::less<>> triggers;
};

}  // namespace engine
