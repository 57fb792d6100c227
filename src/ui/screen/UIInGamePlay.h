#pragma once

#include "ui/screen/ScreenGroup.h"

namespace Kavri {

class PopupConfirmQuit;
class PopupExtraBag;
class PopupGiftBox;
class PopupGiveUp;
class PopupHelper;
class PopupNewItem;
class PopupQuit;
class ScreenInGame;
class ScreenLevelLose;
class ScreenLevelWin;

/// The screens of the scene "Game", reached as Locator::UIInGamePlay(). They are listed in app/Screens.cpp.
class UIInGamePlay : public ScreenGroup {
public:
    static auto ScreenInGame() { return Pool::Find<Kavri::ScreenInGame>(); }
    static auto PopupHelper() { return Pool::Find<Kavri::PopupHelper>(); }
    static auto ScreenLevelWin() { return Pool::Find<Kavri::ScreenLevelWin>(); }
    static auto ScreenLevelLose() { return Pool::Find<Kavri::ScreenLevelLose>(); }
    static auto PopupGiveUp() { return Pool::Find<Kavri::PopupGiveUp>(); }
    static auto PopupConfirmQuit() { return Pool::Find<Kavri::PopupConfirmQuit>(); }
    static auto PopupNewItem() { return Pool::Find<Kavri::PopupNewItem>(); }
    static auto PopupQuit() { return Pool::Find<Kavri::PopupQuit>(); }
    static auto PopupGiftBox() { return Pool::Find<Kavri::PopupGiftBox>(); }
    static auto PopupExtraBag() { return Pool::Find<Kavri::PopupExtraBag>(); }

private:
    void OnStart() override;
};

}  // namespace Kavri
