#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace Kavri {

/// Plays a list of pictures round and round on its node's image.
class LoopFrames : public engine::Component {
public:
    int fps = 60;
    std::vector<engine::Sprite> listFrames;

private:
    void OnStart() override;
    void OnUpdate(float delta) override;

    engine::Ref<engine::Image> m_Image;
    size_t m_Count = 0;
    double m_LastTime = 0;
};

}  // namespace Kavri
