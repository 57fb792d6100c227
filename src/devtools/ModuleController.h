#pragma once

#include "core/framework/BaseBehaviour.h"

namespace _KavriModules {

class CheatCode;

/// The host of the reusable modules. It finds them among its children, inactive ones too, and keeps them for everyone:
/// the panel here and as ICheatPanel, the sheet downloader and the reminders in Pool.
class ModuleController : public Kavri::BaseBehaviour {
public:
    static engine::Ref<ModuleController> instance;
    static engine::Ref<CheatCode> cheatCode;

protected:
    void OnCreate() override;
};

}  // namespace _KavriModules
