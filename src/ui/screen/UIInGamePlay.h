#pragma once

#include "ui/screen/ScreenGroup.h"

namespace Kavri {

/// The screens of the scene "Game", reached, like each of its screens, as Screen<T>(). They are listed in
/// app/Screens.cpp.
class UIInGamePlay : public ScreenGroup {
private:
    void OnStart() override;
};

}  // namespace Kavri
