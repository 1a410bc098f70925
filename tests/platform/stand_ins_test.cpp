#include "platform/desktop/stand_in_push.h"
#include "platform/services.h"
#include "support/app_test.h"

namespace platform {
namespace {

using Kind = AdEvent::Kind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class StandInTest : public velmora::test::AppTest {
protected:
    void SetUp() override
    {
        launch();
        engine::loadScene({}); // The stand-ins need no scene, and the start-up scene would use them too.
    }

    AdListener listener()
    {
        return [this](const AdEvent& event) { heard.push_back(event.kind); };
    }

    // Taking the load method as a pointer lets interstitial and rewarded ads share this helper. It
    // gives null when the load fails, as it does for an empty unit.
    std::unique_ptr<FullScreenAd> loadAd(void (Ads::*load)(const QString&, Ads::Loaded), const QString& unit = "unit")
    {
        std::unique_ptr<FullScreenAd> ad;
        (*services().ads.*load)(unit, [&](auto loaded, const QString&) { ad = std::move(loaded); });
        // The callback writes to the local `ad`, so it has to be called before this function
        // returns.
        run("wait 0.1");
        return ad;
    }

    /// The user id that a Google sign-in ends with when the prompt is answered by `script`.
    QString googleUser(const QString& script)
    {
        // "no answer" shows a callback that never came, as opposed to "failed". A cancelled prompt
        // has to call back as well, or the second step would never report its failure.
        QString id = "no answer";
        services().identity->startGoogleSignIn("client", [&](const QString& token) {
            services().identity->signInWithGoogleToken(token, [&](const TaskResult& result, const IdentityUser& user) {
                id = result.completed() ? user.userId : "failed";
            });
        });
        run("wait 0.1 \n" + script + "\n wait 0.2 \n expect hidden TestAccountPrompt");
        return id;
    }

    std::vector<Kind> heard;
};

// The driver's journal is the default one; a window's keeps nothing, as nobody reads it.
TEST(Journal, KeepsTheNewestEventsUpToItsCapacityAndNoneWithout)
{
    // With room for 2 events, "a" is dropped when "c" arrives. With room for 0, nothing is kept.
    Journal journal(2), unread(0);
    for (const char* value : {"a", "b", "c"}) {
        journal.record("ad", value);
        unread.record("ad", value);
    }
    EXPECT_EQ(journal.drain(), (std::deque<Journal::Event>{{"ad", "b"}, {"ad", "c"}}));
    EXPECT_TRUE(journal.drain().empty());
    EXPECT_TRUE(unread.drain().empty());
}

TEST_F(StandInTest, ABannerShowsOnceLoadedUnlessHiddenAndGoesWithItsHandle)
{
    auto banner = services().ads->createBanner("unit", listener());
    banner->load();
    // Hidden before the load has finished: the banner still reports Loaded but must not appear
    // until show.
    banner->hide();
    run("wait 0.1 \n expect hidden AdBanner");
    banner->show();
    run("wait 0.1 \n expect shown AdBanner");

    banner->load();
    // Assigning the new handle destroys the first banner during its second load, which must then
    // stay silent: `heard` has one Loaded, and the failure comes from the empty unit.
    banner = services().ads->createBanner("", listener());
    banner->load();
    run("wait 0.1 \n expect hidden AdBanner");
    EXPECT_THAT(heard, ElementsAre(Kind::Loaded, Kind::LoadFailed));
}

TEST_F(StandInTest, AFullScreenAdReportsInOrderEvenAfterItsHandleIsGone)
{
    EXPECT_EQ(loadAd(&Ads::loadInterstitial, ""), nullptr);

    for (const QString dismissal : {"tap btnAdClose", "back"}) {
        heard.clear();
        auto ad = loadAd(&Ads::loadInterstitial);
        ad->setListener(listener());
        ad->show();
        // show itself reports nothing. The events follow from the event loop, after the handle is
        // gone.
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_FALSE(ad->canShow());
        ad.reset();
        run("wait 0.1 \n expect shown AdFullScreen \n" + dismissal + "\n wait 0.1 \n expect hidden AdFullScreen");

        EXPECT_THAT(heard, ElementsAre(Kind::Opened, Kind::Impression, Kind::Paid, Kind::Closed));
        // Reading the journal also empties it, so the second round finds its own two events and
        // not four.
        EXPECT_THAT(events("ad"), ElementsAre("interstitial shown", "interstitial closed"));
    }
}

TEST_F(StandInTest, ARewardedAdRewardsOnlyWhoWatchesForThreeSeconds)
{
    for (const auto& [seconds, expected] : {std::pair{2.5, 0}, {3.1, 1}}) {
        int rewards = 0;
        // The handle is a temporary that is destroyed at the end of this statement, while the ad
        // stays on screen.
        loadAd(&Ads::loadRewarded)->show([&] { ++rewards; });
        // The 5 seconds after closing would bring out a late or a second reward.
        run(QString("wait %1 \n tap AdRewarded/btnAdClose \n wait 5").arg(seconds));
        EXPECT_EQ(rewards, expected);
    }
}

TEST_F(StandInTest, TheSameTestAccountGivesTheSameUserAndCancellingGivesNone)
{
    const QString mina = googleUser("type AccountName 미나 \n tap btnAccountOk");
    // OK without a name must leave the prompt open, as the script goes on to type into it.
    EXPECT_EQ(googleUser("tap btnAccountOk \n type AccountName 미나 \n tap btnAccountOk"), mina);
    EXPECT_NE(googleUser("type AccountName Joon \n tap btnAccountOk"), mina);
    EXPECT_EQ(googleUser("type AccountName 미나 \n tap btnAccountCancel"), "failed");
    EXPECT_EQ(googleUser("back"), "failed");

    QStringList appleIds;
    // Both requests are made before the prompt is answered. One ends with an empty id, reported
    // first, and the other gets an id that differs from the Google one for the same name.
    for (int attempt = 0; attempt < 2; ++attempt)
        services().identity->startAppleSignIn([&](const QString& id) { appleIds << id; });
    run("wait 0.1 \n type AccountName 미나 \n tap btnAccountOk \n wait 0.1");
    EXPECT_THAT(appleIds, ElementsAre("", ::testing::AllOf(::testing::Ne(QString()), ::testing::Ne(mina))));
}

TEST_F(StandInTest, APushHandlerThatWasRemovedIsNotCalled)
{
    StandInPush push;
    QStringList senders;
    push.setHandlers({.message = [&](const PushMessage& message) { senders << message.from; }});
    push.deliver({.from = "first"});
    run("wait 0.1");
    // This message is delivered while the handler is still set, but the handler is gone before the
    // event loop runs, so it has to be looked up at the time of the call.
    push.deliver({.from = "second"});
    push.setHandlers({});
    run("wait 0.1");
    EXPECT_THAT(senders, ElementsAre("first"));
}

} // namespace
} // namespace platform
