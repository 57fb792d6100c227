// One line to a screen, from back to front. A popup moves to the front of its group when it shows.
#include "app/Screens.h"

#include "ui/loading/ScreenLoading.h"
#include "ui/screen/UIGroup.h"
#include "ui/screen/UIHome.h"
#include "ui/screen/UIInGamePlay.h"

namespace Kavri {

Layout PersistentScreens() {
    Layout group = Canvas(Layer::Popup).Named("UIGroup").With<UIGroup>();
    group.Children(Hidden<ScreenLoading>());
    return group;
}

Layout HomeScreens() {
    Layout group = Canvas(Layer::Ui).Named("UIHome").With<UIHome>();
    return group;
}

Layout LevelScreens() {
    Layout group = Canvas(Layer::Ui).Named("UIInGamePlay").With<UIInGamePlay>();
    return group;
}

}  // namespace Kavri
