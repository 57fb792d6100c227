#include "devtools/ModuleController.h"

#include "devtools/CheatCode.h"
#include "devtools/GoogleSheetToCSV.h"
#include "platform/Device.h"
#include "services/modules/NotificationBehaviour.h"

namespace _KavriModules {

Ref<ModuleController> ModuleController::instance;
Ref<CheatCode> ModuleController::cheatCode;
Ref<GoogleSheetToCSV> ModuleController::googleSheetToCsv;
Ref<NotificationBehaviour> ModuleController::notificationBehaviour;

void ModuleController::OnCreate() {
    if (instance && instance.Get() != this) return GetNode().Destroy();
    instance = this;
    cheatCode = GetNode().GetInChildren<CheatCode>(Search::IncludeInactive);
    googleSheetToCsv = GetNode().GetInChildren<GoogleSheetToCSV>(Search::IncludeInactive);
    notificationBehaviour = GetNode().GetInChildren<NotificationBehaviour>(Search::IncludeInactive);
    TheWorld().targetFrameRate = 60;
    const bool allLines = platform::TheDevice().store.GetInt(CheatCode::LOG_ENABLED_KEY, 0) == 1 ||
                          platform::TheDevice().options.authoring || platform::TheDevice().options.verboseLog;
    base::SetPrintedLogLevel(allLines ? base::LogLevel::Info : base::LogLevel::Warning);
}

}  // namespace _KavriModules
