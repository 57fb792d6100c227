#include "home/daily_task/DailyTaskFeature.h"

#include "home/daily_task/DailyTaskController.h"

namespace Kavri {

void DailyTaskFeature::AddControllers(std::vector<Layout>& controllers) {
    controllers.push_back(Make<DailyTaskController>());
}

void DailyTaskFeature::AddSaveObjects(DataController& data) {
    DailyTaskController::LoadRecords(data);
}

}  // namespace Kavri
