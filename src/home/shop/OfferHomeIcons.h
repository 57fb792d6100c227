// The offers' icons on the home panel. Each shows while its offer can still be had.
#pragma once

#include "ui/screen/ScreenBehaviour.h"

namespace Kavri {

class TimeSpecialDeal;

class StarterPackHomeIcon : public _BaseBehaviour {
public:
    Layout Build();
    void CheckState();

    Ref<Button> btn;

private:
    void OnCreate() override;
};

class NoAdsHomeIcon : public _BaseBehaviour {
public:
    Layout Build();
    void CheckState();

    Ref<Button> btn;

private:
    void OnCreate() override;
};

/// Hidden by every check: the deal opens by its own rules, and its popup carries the countdown.
class SpecialDealIconHome : public _BaseBehaviour {
public:
    Layout Build();
    void CheckState();

    Ref<Button> btn;
    Ref<TimeSpecialDeal> timeSpecialDeal;

private:
    void OnCreate() override;
};

}  // namespace Kavri
