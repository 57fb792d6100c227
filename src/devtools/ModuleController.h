#pragma once

#include "core/framework/BaseBehaviour.h"

namespace _KavriModules {

class CheatCode;
class GoogleSheetToCSV;
class NotificationBehaviour;

/// The host of the reusable modules. It finds them among its children, inactive ones too, and keeps them for everyone.
class ModuleController : public Kavri::BaseBehaviour {
public:
    static engine::Ref<ModuleController> instance;
    static engine::Ref<CheatCode> cheatCode;
    static engine::Ref<GoogleSheetToCSV> googleSheetToCsv;
    static engine::Ref<NotificationBehaviour> notificationBehaviour;

protected:
    void OnCreate() override;
};

}  // namespace _KavriModules
