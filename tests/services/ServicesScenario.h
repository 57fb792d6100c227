#pragma once

#include "core/framework/Controllers.h"
#include "core/persistence/DataController.h"
#include "services/hub/ServicesController.h"
#include "support/Scenario.h"

/// A game that has got past its start-up, with its services at hand.
class ServicesScenario : public Scenario {
protected:
    void StartGame() {
        Start();
        WaitUntilSaveLoaded();
        Wait(1);
    }
    static Kavri::ServicesController& Services() { return *Kavri::Controllers::Get<Kavri::ServicesController>(); }
};
