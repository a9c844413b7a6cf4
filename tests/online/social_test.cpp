/*
 * Tests the sharing, Facebook and game network managers against a scripted phone. A test makes a
 * request through the rig, plays the phone's part by sending events or closing sheets, then
 * compares the calls the phone recorded, the callback names heard and the open alert. The facts
 * given to the rig choose the platform, and the default facts act as the simulator. Calls and
 * names are emptied as they are taken, so each check covers what happened since the one before.
 */
#include "online/online_rig.h"

namespace velmora {
namespace {

const WallPost POST{"https://a.test", "https://a.test/p.png", "Name", "Caption", "Words"};
const ShareContent CONTENT{"https://a.test", "images/p.png", "Title", "Look"};
const std::string LOGIN = "login example-app-id publish_actions";

void postDialog(OnlineRig& rig) {
    rig.online.mgr_facebook.postToWallDialog(rig.lifetime, POST, rig.says("posted"), rig.says("failed"));
}

// The parameters given here must come back in the counted analytics event, with the platform
// added.
void share(OnlineRig& rig, ShareService service) {
    rig.online.mgr_share.share(rig.lifetime, service, CONTENT, Analytics::Parameters{{"from", "test"}},
                               rig.says("shared"), rig.says("failed"));
}

TEST(FacebookManagerTest, EachAnswerEndsThePostInItsOwnWay) {
    struct Case {
        SocialEvent event;
        std::vector<std::string> heard;
        std::string alert;
    };
    // Without an error, only an answer that carries a post_id counts as posted; a bare "done"
    // fails without an alert. With an error the text goes into the alert, except that the timeout
    // text is replaced by a friendlier one. The last case calls neither callback.
    const std::vector<Case> cases{
        {{SocialEventType::Dialog, false, "done?post_id=5"}, {"posted"}},
        {{SocialEventType::Dialog, false, "done"}, {"failed"}},
        {{SocialEventType::Dialog, true, "No way"}, {"failed"}, "Could not share|No way|OK"},
        {{SocialEventType::Dialog, true, "The request timed out."},
         {"failed"},
         "Could not share|Facebook did not answer in time. Try again later.|OK"},
        {{SocialEventType::Other}, {}}};
    OnlineRig rig(iPhoneFacts());
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.event.response);
        postDialog(rig);
        postDialog(rig);  // Refused.
        rig.phone.facebook.send({SocialEventType::Login});
        rig.phone.facebook.send(expected.event);
        // Two requests lead to one login and one dialog, and the refused request does not call its
        // own "failed". Every round logs in again, although the rig is shared.
        EXPECT_THAT(rig.phone.facebook.takeCalls(), ElementsAre(LOGIN, "showDialog feed"));
        EXPECT_EQ(rig.takeHeard(), expected.heard);
        EXPECT_EQ(rig.alertText(), expected.alert);
        // Closes the alert, if the case opened one, so that the next round starts without it.
        rig.systemUi.answer("OK");
    }
    // On the iPhone the dialog returns to the post's own link; the Android test below expects a
    // fixed address instead.
    EXPECT_EQ(rig.phone.facebook.attachment.fields["redirect_uri"], POST.link);
}

TEST(FacebookManagerTest, AnExpiredSessionLogsInAgainAndKeepsThePost) {
    OnlineRig rig(androidFacts());
    postDialog(rig);
    // The error flag is false here: the expiry is recognised from the response text, and leads to
    // a logout in place of a failure.
    rig.phone.facebook.send({SocialEventType::Dialog, false, "x?error_code=104"});
    rig.phone.facebook.send({SocialEventType::Logout});
    // Gives a login that is put off after the logout up to 100 ms to be asked for before it is
    // answered.
    rig.wait(100ms);
    rig.phone.facebook.send({SocialEventType::Login});
    EXPECT_THAT(rig.phone.facebook.takeCalls(), ElementsAre(LOGIN, "logout", LOGIN, "showDialog feed"));
    EXPECT_EQ(rig.phone.facebook.attachment.fields["redirect_uri"], "fbconnect://success");

    // Cancelling calls neither callback, and an event that arrives afterwards finds nobody to
    // tell.
    rig.online.mgr_facebook.cancel();
    rig.phone.facebook.send({SocialEventType::Request});
    EXPECT_THAT(rig.takeHeard(), IsEmpty());
}

TEST(FacebookManagerTest, ASnapIsUploadedOnlyWhenItCouldBeTaken) {
    OnlineRig rig(iPhoneFacts());
    // The first round fails at once without a call to the phone and does not get in the way of the
    // second, which is why only one login is recorded.
    for (const bool captures : {false, true}) {
        rig.phone.sharing.captures = captures;
        rig.online.mgr_facebook.uploadScreenSnap(rig.lifetime, "Look", rig.says("posted"),
                                                 rig.says("failed"));
    }
    rig.phone.facebook.send({SocialEventType::Login});
    rig.phone.facebook.send({SocialEventType::Request});
    EXPECT_THAT(rig.phone.facebook.takeCalls(), ElementsAre(LOGIN, "request me/photos POST"));
    EXPECT_EQ(rig.phone.facebook.attachment.source, rig.directories().temporary / "screen.jpg");
    EXPECT_THAT(rig.takeHeard(), ElementsAre("failed", "posted"));
}

TEST(FacebookManagerTest, TheSimulatorAsksAndPostsNothing) {
    // No event is sent to the phone in this test: the answer to the alert alone decides which
    // callback runs.
    OnlineRig rig;
    for (const char* answer : {"YES", "NO"}) {
        postDialog(rig);
        rig.wait(100ms);
        EXPECT_EQ(rig.alertText(), "facebook share simulator|share  succeed or not?|YES,NO");
        rig.systemUi.answer(answer);
    }
    EXPECT_THAT(rig.takeHeard(), ElementsAre("posted", "failed"));
    EXPECT_THAT(rig.phone.facebook.takeCalls(), IsEmpty());
}

TEST(GameNetworksManagerTest, ReportsOnlyWhileLoggedInAndEachAchievementOnce) {
    OnlineRig rig(iPhoneFacts());
    GameNetworksManager& network = rig.online.mgr_gamenetworks;
    network.init();
    EXPECT_THAT(network.AchievementItems, testing::Contains("wild_1"));
    rig.engine.send(AppEvent::Start);
    // Each call runs only if those before it returned false, so a pass means that all three were
    // tried and refused.
    EXPECT_FALSE(network.unlock("early") || network.setScore(5) || network.showBoard());

    network.checkGameCenterLogin(rig.lifetime, rig.says("in"), rig.says("out"));
    rig.phone.gameNetwork.answerLogin(true);
    // A repeated login answer must not call "in" a second time.
    rig.phone.gameNetwork.answerLogin(true);
    EXPECT_THAT(rig.takeHeard(), ElementsAre("out", "in"));

    EXPECT_TRUE(network.unlock("late") && network.setScore(5) && network.showBoard());
    // "early" is still refused after the login, since its one attempt was made while logged out. A
    // repeated id, an empty id and a score of zero are refused too, and none of them reaches the
    // phone.
    EXPECT_FALSE(network.unlock("early") || network.unlock("late") || network.unlock("") ||
                 network.setScore(0));
    EXPECT_THAT(rig.phone.gameNetwork.takeCalls(),
                ElementsAre("unlockAchievement late 100 true", "setHighScore com.example.velmora.arena 5",
                            "showLeaderboards"));
}

TEST(GameNetworksManagerTest, AndroidAndTheSimulatorNeverLogIn) {
    for (const auto& [facts, alert] :
         {std::pair{DeviceFacts{}, "first Complete!||OK"}, {androidFacts(), ""}}) {
        OnlineRig rig(facts);
        rig.online.mgr_gamenetworks.init();
        rig.engine.send(AppEvent::Start);
        rig.online.mgr_gamenetworks.unlock("first");
        EXPECT_FALSE(rig.phone.gameNetwork.answerLogin);
        // The simulator shows an alert with an empty message in place of a report, hence the two
        // bars in a row.
        EXPECT_EQ(rig.alertText(), alert);
    }
}

TEST(ShareManagerTest, SheetsBlockTheGameUntilTheyEndAndOnlySuccessesAreCounted) {
    OnlineRig rig(iPhoneFacts());
    ScriptedSharing& sharing = rig.phone.sharing;
    for (const bool succeeds : {true, false}) {
        sharing.takesPhotos = succeeds;
        for (const ShareService service : {ShareService::Twitter, ShareService::Instagram}) {
            share(rig, service);
            // Twitter's sheet waits to be closed by hand, while Instagram's outcome was already
            // set through `takesPhotos`.
            if (service == ShareService::Twitter) sharing.closeTwitter(succeeds);
            // The block outlasts the closing of the sheet for a moment and is gone within 50 ms.
            EXPECT_TRUE(rig.isBlocked());
            rig.wait(50ms);
            EXPECT_FALSE(rig.isBlocked());
            EXPECT_THAT(rig.takeHeard(), ElementsAre(succeeds ? "shared" : "failed"));
            // Taking the picture out keeps a later round from passing on the one left by an
            // earlier share.
            EXPECT_EQ(std::exchange(sharing.picture, {}).image,
                      rig.directories().resource / "res/images/p.png");
        }
    }
    const auto counted = [](const char* platform) {
        return testing::Pair("share", Analytics::Parameters{{"from", "test"}, {"platform", platform}});
    };
    // Four shares were made, but the two failed ones leave no event.
    EXPECT_THAT(sharing.events, ElementsAre(counted("twitter"), counted("instagram")));
}

TEST(ShareManagerTest, FacebookGetsThePicturesAddress) {
    OnlineRig rig(iPhoneFacts());
    share(rig, ShareService::Facebook);
    rig.phone.facebook.send({SocialEventType::Login});
    rig.phone.facebook.send({SocialEventType::Dialog, false, "post_id=1"});
    auto& fields = rig.phone.facebook.attachment.fields;
    // The number after the question mark may be anything from 10910 to 10920, so the test accepts
    // that range and not one value.
    EXPECT_THAT(fields["picture"],
                testing::MatchesRegex(R"(https://.*/share/images/p\.png\?109(1[0-9]|20))"));
    // The fields are joined without a separator, so the space between title and text must come
    // from the fields themselves.
    EXPECT_EQ(fields["name"] + fields["description"] + fields["caption"], "Title Look");
    EXPECT_THAT(rig.takeHeard(), ElementsAre("shared"));
}

TEST(ShareManagerTest, AndroidMailsACopyOfThePicture) {
    // The picture is stored under a name with .txt added; the share has to write it out under its
    // real name before it can be attached.
    OnlineRig rig(androidFacts(), {{"images/p.png.txt", "pixels"}});
    share(rig, ShareService::Email);
    share(rig, ShareService::Instagram);
    rig.wait(50ms);
    const MailDraft& mail = rig.phone.sharing.mail;
    EXPECT_EQ(mail.body, "Look\nhttps://a.test");
    // Stops the test on a missing attachment, which the next line would otherwise dereference.
    ASSERT_EQ(mail.attachment, rig.directories().documents / "images/p.png");
    EXPECT_EQ(readFile(*mail.attachment), "pixels");
    EXPECT_THAT(rig.takeHeard(), ElementsAre("shared", "failed"));
}

TEST(ShareManagerTest, WhatCanBeSharedDependsOnTheSystem) {
    OnlineRig rig(iPhoneFacts());
    const ShareManager& sharing = rig.online.mgr_share;
    // "12.4.1" sorts before "5.0" as text, so this case passes only if versions are compared as
    // numbers.
    for (const auto& [version, can] : {std::pair{"4.3", false}, {"5.0", true}, {"12.4.1", true}}) {
        rig.device.facts.platformVersion = version;
        EXPECT_EQ(sharing.canShare(ShareService::Twitter), can) << version;
    }
    EXPECT_FALSE(sharing.canShare(ShareService::Instagram));
    rig.core.cfg.enabledInstagram = true;
    EXPECT_TRUE(sharing.canShare(ShareService::Instagram));
    // The Instagram setting stays on, so the refusal below comes from the platform alone.
    rig.device.facts = androidFacts();
    EXPECT_FALSE(sharing.canShare(ShareService::Instagram) || sharing.canShare(ShareService::Twitter));
    EXPECT_TRUE(sharing.canShare(ShareService::Facebook));
}

}  // namespace
}  // namespace velmora
