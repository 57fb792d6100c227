#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// Asks the player to rate the game.
class PopupRating : public BasePopup {
public:
    Layout Build();

    /// Runs once, when the popup hides.
    PopupRating& AddCallBack(Action callbackDone);
    void Hide() override;

    void OnLoveItClick();
    void OnClickLater();

private:
    void OnStart() override;
    void OnEnable() override;

    Ref<Button> btnLater;
    Ref<Button> btnLoveIt;
    std::vector<Ref<Node>> m_Stars;
    Action hideDone;
};

}  // namespace Kavri
