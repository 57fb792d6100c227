#pragma once

#include "ui/screen/ScreenGroup.h"

namespace Kavri {

class GroupGold;

/// The screens that last for the whole run, reached as UI(), and each of its screens as Screen<T>(). They are listed in
/// app/Screens.cpp.
class UIGroup : public ScreenGroup {
public:
    /// Also finds the gold counter among its screens.
    void LocateGroup() override;

    Ref<GroupGold> groupGold;
    /// The demonstration tube.
    Ref<Node> bottleFake;
    /// For the developer tools.
    Ref<Text> textHello;
};

}  // namespace Kavri
