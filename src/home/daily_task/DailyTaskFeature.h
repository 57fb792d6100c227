#pragma once

#include "core/feature/Feature.h"

namespace Kavri {

/// The daily tasks and weekly missions: the controller that counts them, and their two records.
class DailyTaskFeature : public Feature {
public:
    void AddControllers(std::vector<Layout>& controllers) override;
    void AddSaveObjects(DataController& data) override;
};

}  // namespace Kavri
