#pragma once

#include "ui/screen/BasePopup.h"

namespace Kavri {

/// The cover that hides a change of scene. The screen that opens in the new scene hides it.
class ScreenLoading : public BasePopup {
public:
    Layout Build();

    /// The callback runs after `timeShow` seconds of real time, with the cover still up. `isMainLoading` is for the
    /// start of the game.
    void ShowLoading(float timeShow, bool isMainLoading, bool isHaveAnimShow, Action loadingDoneCallback = {});
    /// Does nothing until the level package is open.
    void Hide() override;

private:
    void OnCreate() override;
    void ShowBanner(bool isShown);

    Ref<Node> mainBG;
    Ref<Node> BG2;
    Ref<Image> m_Progress;
    bool canHide = false;
};

/// The first scene: shows the logo, has the level package opened, and then lets the game go on.
class LoadingStartGame : public Component {
public:
    explicit LoadingStartGame(Action onReady) : m_OnReady(std::move(onReady)) {}
    Layout Build();
    /// Unpacks the pictures of its first frame, on any thread, while the window opens.
    static void ReadAhead();

private:
    void OnStart() override;

    Action m_OnReady;
};

}  // namespace Kavri
