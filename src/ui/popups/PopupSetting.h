#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

class ToggleSetting;

/// Sound, music and vibration; at home also privacy and feedback, and in a level quit and retry.
class PopupSetting : public BasePopup {
public:
    Layout Build();

    /// The next Show is for a level.
    PopupSetting& ActiveBtnQuit();
    void Show() override;

    void OnQuitAction();
    void OnRetryAction();

private:
    void OnStart() override;
    void Flip(bool& setting, ToggleSetting& toggle, bool isAudio);
    void OnQuitClick();
    void OnRetryClick();
    void LeaveLevel(Action action);

    Ref<ToggleSetting> m_ToggleSound;
    Ref<ToggleSetting> m_ToggleVibrate;
    Ref<ToggleSetting> m_ToggleMusic;
    Ref<Node> layoutHome;
    Ref<Node> layoutInGame;
    Ref<Button> m_BtnPrivacy;
    Ref<Button> m_BtnFeedback;
    Ref<Button> m_BtnQuit;
    Ref<Button> m_BtnRetry;
    bool isActiveBtnQuit = false;
};

}  // namespace Kavri
