#pragma once

#include "ui/effects/EffectProgressLiveOps.h"

namespace Kavri {

/// The dot on the tasks' button, while something waits to be claimed or a new day's list to be seen.
class NotiDailyTask : public _BaseBehaviour {
public:
    void SetActiveNoti();

private:
    void OnEnable() override { SetActiveNoti(); }
};

/// The tasks' button on the home screen: the time left in the day, or in the week of missions, and the dot.
class ButtonDailyTask : public EffectProgressLiveOps {
public:
    Layout Build();

    void CheckState();
    void OnClickDailyTask();
    void Activetime();

    Ref<Button> btnDailyTask;
    Ref<Node> lockObj;
    Ref<Text> txtTimeRemain;
    Ref<NotiDailyTask> notiDailyTask;

private:
    void OnCreate() override;
    void OnUpdate(float delta) override;

    int m_ShownSeconds = -1;
};

}  // namespace Kavri
