#pragma once

#include "core/Kavri.h"

namespace Kavri {

/// Passes a few bus events on to the level's screen and the home screen.
class UIController : public BaseController {
public:
    void OnEventRaise(std::string_view gameEvent, const EventParam& param) override;
};

}  // namespace Kavri
