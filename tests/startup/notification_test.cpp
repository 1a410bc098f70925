#include "platform/desktop/stand_in_android.h"
#include "platform/services.h"
#include "startup/android_notification_util.h"
#include "support/app_test.h"

using namespace velmora;
using namespace velmora::AndroidNotificationUtil;

namespace {

class Notifications : public test::AppTest {
protected:
    void start(const QString& options = {}) { launch("--server http://127.0.0.1:1 --notifications off " + options); }
    // Looked up on every call, because a launch may replace the services. The cast to a reference
    // throws if another implementation is installed.
    static platform::StandInAndroid& android()
    {
        return dynamic_cast<platform::StandInAndroid&>(*platform::services().android);
    }

    // The clock takes minutes and the skips add up: 71 hours and then 2 more make 73, just past
    // the three days.
    bool promptsAfterHours(double hours)
    {
        driver().clock().skip(hours * 60);
        enter("9_error"); // any scene can hold the prompt
        instantiate("NotificationPrompt", *driver().engine().scene());
        run("wait 0.1");
        return shown("NotificationPrompt");
    }
};

} // namespace

TEST_F(Notifications, ThePromptWaitsThreeDaysAndGivesUpAfterTwoRefusals)
{
    start();
    ASSERT_TRUE(promptsAfterHours(0));
    run("tap btnOpen \n expect hidden NotificationPrompt");
    EXPECT_THAT(events("intent"), testing::SizeIs(1));

    // Opening the settings was no refusal, so the prompt may return at once.
    ASSERT_TRUE(promptsAfterHours(0));
    run("tap btnLater");
    EXPECT_FALSE(promptsAfterHours(71));
    ASSERT_TRUE(promptsAfterHours(2));
    run("tap btnLater");
    EXPECT_FALSE(promptsAfterHours(1000));
}

TEST_F(Notifications, ThePromptFollowsWhatEachSystemLevelCanSwitchOff)
{
    start();
    // The importance set on the channel stays for later rows, so rows without one come first.
    // Importance 0 prompts at level 26 but not at 25.
    const struct {
        int level;
        bool enabled;
        std::optional<int> importance;
        bool prompts;
    } cases[] = {
        {23, false, {}, false}, {25, false, {}, true}, {26, true, {}, false}, {25, true, 0, false}, {26, true, 0, true},
    };
    for (const auto& c : cases) {
        android().setSystemLevel(c.level);
        android().setNotificationsEnabled(c.enabled);
        if (c.importance)
            android().setChannelImportance("default", *c.importance);
        EXPECT_EQ(promptsAfterHours(0), c.prompts) << c.level;
    }
    start("--os ios");
    EXPECT_FALSE(promptsAfterHours(0));
}

TEST_F(Notifications, EachSystemLevelGetsTheSettingsScreenItHas)
{
    start();
    OpenAppNotificationSettings("default");
    android().setSystemLevel(25);
    OpenAppNotificationSettings("default");
    OpenAppNotificationTop();
    android().refuseAction("android.settings.APP_NOTIFICATION_SETTINGS");
    OpenAppNotificationTop();

    // Read once after all four calls, because reading empties the journal.
    const QStringList intents = events("intent");
    const QString details = "android.settings.APPLICATION_DETAILS_SETTINGS data=package:en.brenvox.velmora";
    ASSERT_EQ(intents.size(), 4);
    EXPECT_TRUE(intents[0].endsWith("CHANNEL_ID=default"));
    EXPECT_EQ(intents[1], details + " flags=0x10000000");
    EXPECT_TRUE(intents[2].contains("app_package=en.brenvox.velmora app_uid="));
    // When the system refuses the notification screen, the app's details screen opens instead,
    // here without the flags.
    EXPECT_EQ(intents[3], details);
}

TEST_F(Notifications, AnUnansweredPermissionRequestEndsAsRefused)
{
    start();
    android().setGrantsPermissions(false);
    // Empty until the callback runs, which tells no answer from a refusal.
    std::optional<bool> granted;
    Task step = EnsurePostNotificationsPermission([&](bool answer) { granted = answer; });
    int frames = 0;
    // Each step advances by 0 seconds, so the request gives up by counting 90 frames, not by
    // elapsed time.
    while (!step.advance(0))
        ++frames;
    EXPECT_EQ(granted, false);
    EXPECT_EQ(frames, 90);
}
