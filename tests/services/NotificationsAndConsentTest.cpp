/*
 * Checks the reminders scheduled when the game goes to the background and the consent form that
 * may hold up the start. Reminders are read from the device's notification list after a background
 * and foreground pair. For consent, the region or the form's behaviour is set between Start and
 * the first frames, because the start-up sequence acts on it.
 */
#include "core/record/PlayerSecret.h"
#include "devtools/CheatCode.h"
#include "platform/Device.h"
#include "services/ServicesScenario.h"
#include "services/consent/IConsentService.h"
#include "services/consent/LocalConsentForms.h"
#include "services/modules/NotificationBehaviour.h"
#include "services/modules/NotificationController.h"

using namespace Kavri;

class NotificationsAndConsentTest : public ServicesScenario {};

TEST_F(NotificationsAndConsentTest, EachPauseLeavesOneSetOfRemindersFromLevelFourOn) {
    StartGame();
    platform::Notifications& device = platform::TheDevice().notifications;
    // At the starting level a pause must leave nothing scheduled.
    Do("background");
    Do("foreground");
    EXPECT_TRUE(device.scheduled.empty());

    IDataExt::PlayerData().level = 4;
    Restart();
    WaitUntilSaveLoaded();
    Wait(1);
    // Looked up again after the restart, so the checks read the device that the new run uses.
    platform::Notifications& restarted = platform::TheDevice().notifications;
    EXPECT_EQ(restarted.permissionRequests, 1);
    // Two pauses must still leave a single set, so each pause has to replace the earlier reminders
    // and not add to them.
    for (int pause = 0; pause < 2; ++pause) {
        Do("background");
        Do("foreground");
    }
    const size_t reminders = NotificationController::NotificationBehaviour()->Data()->listInfo.size();
    EXPECT_EQ(restarted.scheduled.size(), reminders);
    for (const platform::Notification& reminder : restarted.scheduled) {
        EXPECT_FALSE(reminder.text.empty());
        EXPECT_EQ(reminder.channel, "notification_channel");
    }
}

TEST_F(NotificationsAndConsentTest, ATestersReminderComesAtTheSecondsTypedOnThePanel) {
    StartOnLevel(4);
    const auto entry = CheatPanel()->GetCheatCodeParam("Send Test Notification");
    ASSERT_TRUE(entry);
    // Types the seconds, runs the panel's action and pauses once. The list is returned as a copy,
    // so a later pause does not change it.
    const auto pauseAfterTyping = [&](const std::string& seconds) {
        entry->inputParams.at(0).value = seconds;
        entry->action(*entry);
        Do("background");
        Do("foreground");
        return platform::TheDevice().notifications.scheduled;
    };
    const size_t reminders = NotificationController::NotificationBehaviour()->Data()->listInfo.size();
    // A value of -1 adds no test reminder; 30 adds exactly one to the usual set.
    EXPECT_EQ(pauseAfterTyping("-1").size(), reminders);
    const std::vector<platform::Notification> scheduled = pauseAfterTyping("30");
    ASSERT_EQ(scheduled.size(), reminders + 1);
    // The test reminder is expected to be the earliest of all, so the smallest fire time is
    // compared with the 30 seconds typed.
    const auto first = std::ranges::min(scheduled, {}, &platform::Notification::fireTime).fireTime;
    EXPECT_NEAR((first - engine::Time::Now()).TotalSeconds(), 30, 1);
}

TEST_F(NotificationsAndConsentTest, WhereConsentIsAskedTheGameWaitsForItOnceOnly) {
    Start();
    // The first frame has not run yet.
    platform::TheDevice().info.region = "DE";
    Wait(2);
    // Asking came before anything woke.
    EXPECT_FALSE(Controllers::Get<DataController>()->IsLoaded());
    TapWhenReady("ConsentController/Accept");
    WaitUntilSaveLoaded();
    EXPECT_TRUE(platform::TheDevice().store.HasKey(IConsentService::IS_ACCEPT_CONSENT));

    Restart();
    // The region is set again so that the missing button can only come from the stored answer, not
    // from a region where nobody is asked.
    platform::TheDevice().info.region = "DE";
    WaitUntilSaveLoaded();
    EXPECT_FALSE(CanTap("ConsentController/Accept"));
}

TEST_F(NotificationsAndConsentTest, AFormThatIsNotNeededOrFailsStillLetsTheServicesStart) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        Start();
        LocalConsentForms& forms = PerWorld<LocalConsentForms>();
        // The first pass offers a form that is not required, the second also reports an error; in
        // both, ads must finish initialising.
        forms.hasFormThoughNotRequired = true;
        if (fails) forms.simulatedError = "no connection to the consent service";
        WaitUntilSaveLoaded();
        Wait(1);
        bool adsStarted = false;
        const base::Json answer = Do("events");
        for (const base::Json& name : answer["bus"].AsArray()) adsStarted |= name.AsString() == "Service.INIT_AD_DONE";
        EXPECT_TRUE(adsStarted);
    }
}
