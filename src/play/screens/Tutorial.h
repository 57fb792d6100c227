#pragma once

#include <string>
#include <vector>

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// A help panel that reveals its steps one after another, and can only be closed once they are all there. A feature
/// makes one with its own title and steps, shows it, and sets onHideDone after Show.
class Tutorial : public BasePopup {
public:
    struct Step {
        Sprite picture;
        std::string text;
    };

    /// Seconds between two steps, each of which grows from nothing.
    static constexpr float kStepSeconds = 0.3f;

    Tutorial() = default;
    Tutorial(std::string title, std::vector<Step> steps) : m_Title(std::move(title)), m_Steps(std::move(steps)) {}
    Layout Build();

    void Show() override;
    void Hide() override;
    bool canDisable() const { return m_CanDisable; }

    /// Revealed in order; empty entries are passed over.
    std::vector<Ref<Node>> listEffectObjects;
    /// Runs once, when the popup is next hidden.
    Action onHideDone;

private:
    std::string m_Title;
    std::vector<Step> m_Steps;
    bool m_CanDisable = false;
    Motion showSequence;
};

}  // namespace Kavri
