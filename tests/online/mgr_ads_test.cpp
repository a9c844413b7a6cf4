/*
 * Tests how the advert information is asked for, checked, copied into the settings and cached with
 * its icons. The rig answers a request for the document with whatever the test worded and other
 * requests with an icon, then runs frames until the fetch has ended. A test then reads the
 * settings, the cache folder and the number of requests. A fetch goes through the document first
 * and the icons after it, and only a fetch that has both leaves the time stamp that later fetches
 * are measured against.
 */
#include <nlohmann/json.hpp>

#include "core/enc.h"
#include "online/online_rig.h"
#include "platform/md5.h"

namespace velmora {
namespace {

const std::string ICON_A = "http://ads.test/a.png";
const std::string ICON_B = "http://ads.test/b.png";
const std::string TWO_OFFERS =
    fmt::format(R"({{"svr_time": 7, "list": [{{"icon": "{}"}}, {{"icon": "{}"}}]}})", ICON_A, ICON_B);

/// The advert information against a server that the test words.
struct AdsRig : OnlineRig {
    explicit AdsRig(const DeviceFacts& facts = {}) : OnlineRig(facts) {
        // Reads the document and the broken icon's address at the time of the request, so a test
        // may change them between fetches. With no broken icon named, each icon is answered with
        // 200.
        web.answer = [this](const WebRequest& request) {
            if (request.url.find("/ad/ad.php?") != std::string::npos) return document;
            return WebResponse{.status = request.url == brokenIcon ? 404 : 200, .body = "icon"};
        };
    }

    /// Gives how many requests the fetch took.
    std::size_t fetch(WebResponse answer, bool force = true) {
        // The answer has to be in place before the download starts, and old requests are dropped
        // so that the count returned belongs to this fetch. Three frames must be enough for the
        // document and its icons, or the check on being busy fails.
        document = std::move(answer);
        web.requests.clear();
        ads.adbarDownload(force);
        runFrames(3);
        EXPECT_FALSE(ads.adbar_busy());
        return web.requests.size();
    }
    std::size_t fetchText(std::string body, bool force = true) {
        return fetch({.status = 200, .body = std::move(body)}, force);
    }
    std::optional<std::string> cached(const std::string& name) const {
        return readFile(directories().caches / name);
    }
    // The time stamp is missing until a fetch has brought the document and its icons.
    bool isComplete() const { return !settings.get("adbarupdatetime").isNone(); }

    AdsManager& ads = online.mgr_ads;
    WebResponse document;
    std::string brokenIcon;
};

TEST(AdsManagerTest, NoValueCanBreakOutOfTheQuery) {
    // Values that could disturb a query. The expected address shows the result: the comma and line
    // break are dropped from the device id, the space from the model, and "zh-TW" is cut to "zh".
    // The "&", "=" and "#" in the extra text are encoded, so its "paid=false" cannot pass for a
    // field of its own.
    DeviceFacts facts = iPhoneFacts();
    facts.deviceId = "a,b\r\n";
    facts.model = "My Phone";
    facts.language = "zh-TW";
    AdsRig rig(facts);
    rig.settings.set("paiduser", true);
    rig.settings.set("info.extra", "x&paid=false#菇");
    // Starting already sends the first request, so the forced download right after it must add
    // none.
    rig.ads.init();
    rig.ads.adbarDownload(true);

    ASSERT_EQ(rig.web.requests.size(), 1U) << "one at a time";
    // Cuts the address at the encoded last character of the extra text. What lies before can be
    // compared word for word; what follows is a number that varies, so just its range of 1 to
    // 10000 is checked.
    const auto sides = sptools::split("%E8%8F%87&", rig.web.requests[0].url);
    EXPECT_EQ(sides.front(), rig.core.server +
                                 "/ad/ad.php?pid=1&ver=109&device_id=ab&os=iPhoneOS&dv=iPhone103%5BMyPhone%5D"
                                 "&sw=384&sh=576&lang=zh&paid=true&launchTimes=1&jb=0&gcid="
                                 "&extra=x%26paid%3Dfalse%23");
    EXPECT_THAT(Value(sides.back()).toInt(), testing::AllOf(testing::Ge(1), testing::Le(10000)));
}

TEST(AdsManagerTest, TextsAndNumbersBecomeSettings) {
    // None of these counts as newer than the running version, 109: the same number, a lower one as
    // text, a word, a list and no field. The rest of the document must therefore be copied.
    for (const char* ver :
         {R"("ver": 109,)", R"("ver": "9",)", R"("ver": "soon",)", R"("ver": [200],)", ""}) {
        AdsRig rig;
        // The first three bytes are a UTF-8 byte order mark, which has to be skipped before the
        // JSON is read. The text "TRUE" becomes a true value, while "12" stays text. A JSON true,
        // as in "flag", is not copied at all.
        rig.fetchText(fmt::format("\xEF\xBB\xBF{{{}{}", ver, R"("list": [], "svr_time": 1234, "on": "TRUE",
            "off": "false", "code": "12", "lang": "zh", "flag": true, "nested": {"a": 1}, "sync_ver": "-5"})"));
        EXPECT_EQ(rig.settings.get("svr_time"), 1234) << ver;
        EXPECT_EQ(rig.settings.get("on"), true);
        EXPECT_EQ(rig.settings.get("off"), false);
        EXPECT_EQ(rig.settings.get("code"), "12");
        for (const char* skipped : {"lang", "flag", "nested", "list"}) {
            EXPECT_TRUE(rig.settings.getJson(skipped).is_null()) << skipped;
        }
        EXPECT_GT(rig.settings.getInt("sync_ver"), 0) << "the count of saves is the game's own";
    }
}

TEST(AdsManagerTest, ANewerVersionIsOfferedAndNothingIsCopied) {
    AdsRig rig;
    for (const char* answer : {"No", "Yes"}) {
        // 110 is above 109, so the offer is made in place of copying, and "svr_time" stays unset.
        // After "No" the next fetch offers the version again.
        rig.fetchText(R"({"list": [], "ver": "110", "svr_time": 5, "newver_msg": "New!",
                          "newver_url": "https://ads.test/get"})");
        EXPECT_EQ(rig.alertText(), "Update|New!|Yes,No");
        rig.systemUi.answer(answer);
    }
    EXPECT_THAT(rig.device.openedUrls, ElementsAre("https://ads.test/get"));
    EXPECT_TRUE(rig.settings.get("svr_time").isNone());
}

TEST(AdsManagerTest, ABadAnswerLeavesNoServerTimeAndIsAskedForAgain) {
    const std::vector<WebResponse> answers{WebResponse::failure("no network"),
                                           {.status = 500, .body = R"({"list": [], "svr_time": 9})"},
                                           {.status = 200, .body = R"({"svr_time": 9})"},
                                           {.status = 200, .body = R"({"list": 3, "svr_time": 9})"},
                                           {.status = 200, .body = "[1]"},
                                           {.status = 200, .body = "<html>"}};
    AdsRig rig;
    // Offers from an earlier fetch. The failures come first in the list because the file is not
    // written again between passes, and an answer that succeeded replaces it with its own body,
    // even "<html>".
    rig.writeFile("ad.jsn", TWO_OFFERS, Directory::Caches);
    for (const WebResponse& answer : answers) {
        SCOPED_TRACE(answer.body);
        rig.settings.set("svr_time", 1);
        // Not forced: the request is made because no earlier fetch was complete. One request also
        // means that no icons were asked for.
        EXPECT_EQ(rig.fetch(answer, false), 1U);
        EXPECT_TRUE(rig.settings.get("svr_time").isNone());
        EXPECT_EQ(rig.cached("ad.jsn"), answer.succeeded() ? answer.body : TWO_OFFERS);
    }
}

TEST(AdsManagerTest, ADamagedAnswerHarmsNothing) {
    // Two hundred nested lists try the depth that the reader can take.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // A text cut short, deep nesting, entries of the wrong kind and numbers such as 1e308, which
    // no integer type can hold.
    const std::string answers[] = {
        R"({"list": [{"icon": "http://ads.test/a.png"}, )",
        R"({"list": [], "svr_time": 9, "x": )" + deep + "}",
        R"({"list": [1, "x", null, [[]], {"icon": 5, "url": [], "name": {}}], "svr_time": 9})",
        R"({"list": [], "svr_time": 1e308, "sync_ver": 1e308, "launchTimes": -1e308})",
        R"({"list": [], "ver": 1e308, "newver_msg": [], "newver_url": {}})",
        R"({"list": [], "svr_time": -1e308, "paiduser": [true], "gameCenterID": {"a": 1}})",
        R"({"list": [], "svr_time": "soon", "info.extra": ")" + std::string(100'000, 'x') + R"("})",
    };
    for (const std::string& answer : answers) {
        SCOPED_TRACE(answer.substr(0, 80));
        // A new rig for each answer, so that harm done by one cannot hide behind another.
        AdsRig rig;
        const double saves = rig.settings.getInt("sync_ver");
        rig.fetchText(answer);
        // A second download shows that the damage does not stop the next fetch.
        rig.ads.adbarDownload(true);
        rig.runFrames(3);
        EXPECT_GE(rig.settings.getInt("sync_ver"), saves);
        // Ordinary saving may raise the count a little. A jump would mean that the 1e308 from the
        // server had been taken over.
        EXPECT_LT(rig.settings.getInt("sync_ver"), saves + 100);
        const auto saved = readFile(rig.directories().documents / "settings.jsn");
        EXPECT_TRUE(json::decode(enc::fromStored(saved.value_or(""))));
    }
}

TEST(AdsManagerTest, NoFieldChangesTheKindOfAStoredValue) {
    AdsRig rig;
    rig.settings.set("coin", 5);
    rig.settings.set("bag", "clock:1|");
    rig.settings.set("opening", true);
    rig.settings.setJson("map_record", Json::parse(R"({"a": 1})"));
    // Each stored value is offered one of another kind and must keep its own. "ad_msg" has nothing
    // stored yet, so its text is accepted.
    rig.fetchText(
        R"({"list": [], "coin": "lots", "bag": 5, "opening": 1, "map_record": "x", "ad_msg": "Hi"})");
    EXPECT_EQ(rig.settings.get("coin"), 5);
    EXPECT_EQ(rig.settings.get("bag"), "clock:1|");
    EXPECT_EQ(rig.settings.get("opening"), true);
    EXPECT_EQ(rig.settings.getJson("map_record")["a"], 1);
    EXPECT_EQ(rig.settings.get("ad_msg"), "Hi");
    // Now the kinds agree, and an empty text counts as a value. The text "false" suits a stored
    // true or false because it is converted first.
    rig.fetchText(R"({"list": [], "coin": 7, "bag": "", "opening": "false"})");
    EXPECT_EQ(rig.settings.get("coin"), 7);
    EXPECT_EQ(rig.settings.get("bag"), "");
    EXPECT_EQ(rig.settings.get("opening"), false);
}

TEST(AdsManagerTest, ACompleteFetchLastsHalfAnHour) {
    AdsRig rig;
    const std::string answer = R"({"list": [], "svr_time": 5})";
    rig.fetchText(answer);
    // One second short of 1800, so no request goes out, and skipping the fetch must not clear the
    // server time either.
    rig.clock.advance(1799s);
    EXPECT_EQ(rig.fetchText(answer, false), 0U);
    EXPECT_EQ(rig.settings.get("svr_time"), 5);
    rig.clock.advance(1s);
    EXPECT_EQ(rig.fetchText(answer, false), 1U);
    // The stamp now lies in the future. A negative age has to count as out of date, or nothing
    // would be fetched until the clock caught up.
    rig.clock.advance(-24h);
    EXPECT_EQ(rig.fetchText(answer, false), 1U) << "the clock was set back";
}

TEST(AdsManagerTest, AFetchIsCompleteOnlyWithEveryIcon) {
    // The current scene is told when the offers are ready if it is also a listener; this one
    // counts the notices.
    struct WaitingScene : Scene, AdBarListener {
        using Scene::Scene;
        void adbarready() override { ++notices; }
        int notices = 0;
    };
    AdsRig rig;
    rig.engine.scenes.define("waiting", [](Group& parent) -> Scene& { return parent.add<WaitingScene>(); });
    rig.engine.scenes.go("waiting");

    rig.brokenIcon = ICON_B;
    // One request for the document and two for its icons. The broken icon leaves the fetch
    // incomplete, yet the settings are copied.
    EXPECT_EQ(rig.fetchText(TWO_OFFERS), 3U);
    EXPECT_EQ(rig.cached(md5(ICON_A)), "icon");
    EXPECT_FALSE(rig.cached(md5(ICON_B)));
    EXPECT_FALSE(rig.isComplete());
    EXPECT_EQ(rig.settings.get("svr_time"), 7);

    rig.brokenIcon.clear();
    // The document again and the missing icon alone, since the other is in the cache already.
    EXPECT_EQ(rig.fetchText(TWO_OFFERS), 2U);
    EXPECT_TRUE(rig.isComplete());
    // Two fetches but one notice: the incomplete one must not announce anything.
    EXPECT_EQ(static_cast<WaitingScene*>(rig.engine.scenes.current())->notices, 1);
}

}  // namespace
}  // namespace velmora
