/*
 * Sets up the shared modules when their host node is created: the host claims the static
 * references, hands its children out, then sets the frame rate target and the log level.
 */
#include "devtools/ModuleController.h"

#include "core/framework/Pool.h"
#include "devtools/CheatCode.h"
#include "platform/Device.h"
#include "services/modules/NotificationBehaviour.h"
#include "services/tools/GoogleSheetToCSV.h"

namespace _KavriModules {

Ref<ModuleController> ModuleController::instance;
Ref<CheatCode> ModuleController::cheatCode;

namespace {

template <class Module>
void ShareInPool(const Node& host) {
    if (const Ref<Module> module = host.GetInChildren<Module>(Search::IncludeInactive)) Kavri::Pool::Set(module.Get());
}

}  // namespace

void ModuleController::OnCreate() {
    // A second host removes its own node before it can replace anything the first one shared.
    if (instance && instance.Get() != this) return GetNode().Destroy();
    instance = this;
    cheatCode = GetNode().GetInChildren<CheatCode>(Search::IncludeInactive);
    ICheatPanel::Register(cheatCode);
    ShareInPool<GoogleSheetToCSV>(GetNode());
    ShareInPool<NotificationBehaviour>(GetNode());
    TheWorld().targetFrameRate = 60;
    // One of the three is enough to print info lines; with no stored setting the default 0 counts
    // as off.
    const bool allLines = platform::TheDevice().store.GetInt(CheatCode::LOG_ENABLED_KEY, 0) == 1 ||
                          platform::TheDevice().options.authoring || platform::TheDevice().options.verboseLog;
    base::SetPrintedLogLevel(allLines ? base::LogLevel::Info : base::LogLevel::Warning);
}

}  // namespace _KavriModules
