/*
 * These tests start the game through Driver on a data folder whose save is cut, spoilt, missing,
 * linked elsewhere, rolled back or impossible to write, then check which coins it plays with and
 * which files it leaves. The fixture makes a good save and a spare copy beside it; a test then
 * changes files or blocks writing and starts further drivers on the same options, and so on the
 * same folder. Destroying a Driver ends a run and may write the save, so the inner blocks mark
 * where one run stops and the next may begin. The guard classes set limits on the process, the
 * thread or the folder and lift them in their destructors, which makes the order of declarations
 * matter.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <sstream>

#include "core/enc.h"
#include "drive/driver.h"

namespace velmora {
namespace {

// Looks at the link itself, so a link that leads nowhere still counts as taken. A plain exists()
// follows the link and would answer false for it.
bool isTaken(const Path& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

/// Changes every piece of progress in a saved document in one hostile way.
using Spoil = std::function<Json(const Json& value)>;

/// Nested lists, this many deep.
Json nested(int depth) {
    // The number sits at the centre and the loop wraps one list around it per level: nested(2)
    // gives [[1]], and nested(0) the bare 1.
    Json value = 1;
    for (int level = 0; level < depth; ++level)
        value = Json::array({std::move(value)});
    return value;
}

/// The same text with each run of digits made far too large, and every other separator swapped.
Json mangled(const Json& value) {
    // Values that are not texts have no digits to replace: a number such as 777 becomes -1, while
    // flags, lists, maps and null pass unchanged.
    if (!value.is_string()) return value.is_number() ? Json(-1) : value;
    std::string text;
    bool inNumber = false;
    for (char c : value.get<std::string>()) {
        // The cast matters for bytes above 127: where char is signed they are negative, and
        // isdigit is undefined for such values.
        const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
        // The first digit of a run writes the whole replacement and the rest are dropped, so
        // "a:12#b" becomes "a:-99999999999999999999|b". The number lies beyond what a signed
        // 64-bit integer holds.
        if (digit && !inNumber) text += "-99999999999999999999";
        inNumber = digit;
        if (digit) continue;
        text += c == '#' ? '|' : c == '|' ? '#' : c;
    }
    return text;
}

// Cuts by bytes, not characters, so it may split a letter of several bytes. A text of 5 bytes
// keeps 2, and one of a single byte becomes empty.
Json halved(const Json& value) {
    if (!value.is_string()) return value;
    const auto text = value.get<std::string>();
    return text.substr(0, text.size() / 2);
}

/// While it lives, no file can grow beyond a few bytes, as on a full disk. Root may write anywhere, but not
/// past this. The game itself must see to it that the system's signal does not kill it.
class FullDisk {
public:
    // In bytes, and counted for one file at a time: a file of up to 64 bytes can still be written,
    // and a longer one stops there.
    static constexpr rlim_t ROOM = 64;

    // The limit holds for the whole process, so the test's own writes fall under it too. Prepare
    // files before creating this guard.
    FullDisk() : before(limit()) {
        rlimit full = before;
        // The hard limit stays as it was. Lowering it as well would keep a process without
        // privileges from raising the soft limit again in the destructor.
        full.rlim_cur = ROOM;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    // A copy would put the old limit back when it died, and so end the full disk too early.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &before); }

private:
    // Static, because it runs in the initialiser of the only member, before the object is
    // complete.
    static rlimit limit() {
        rlimit current{};
        ::getrlimit(RLIMIT_FSIZE, &current);
        return current;
    }

    rlimit before;
};

/// While it lives, file permissions bind this thread as they bind a player: it gives up root's power to pass
/// over them, and takes it back at the end.
class WithoutPowers {
public:
    // Clears the three powers from the effective set and leaves the permitted set alone, which is
    // what lets the destructor raise them again. Where the thread lacks these powers, nothing
    // changes.
    WithoutPowers() {
        ::syscall(SYS_capget, &header, powers.data());
        // A copy is weakened, so that powers keeps what the thread had at the start.
        auto weaker = powers;
        for (const int power : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            // The kernel splits the set into words of 32 bits. CAP_FOWNER is 3, so it is bit 3 of
            // word 0, and the mask clears the value 8.
            weaker[power / 32].effective &= ~(1U << (power % 32));
        }
        ::syscall(SYS_capset, &header, weaker.data());
    }
    WithoutPowers(const WithoutPowers&) = delete;
    WithoutPowers& operator=(const WithoutPowers&) = delete;
    ~WithoutPowers() { ::syscall(SYS_capset, &header, powers.data()); }

private:
    // A pid of 0 means the calling thread. Version 3 of the interface fills two data records, so
    // the array below takes its size from the matching constant; a single record would be overrun.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers{};
};

/// While it lives, the folder has other permissions, which bind even root.
class FolderMode {
public:
    // The parameter has the same name as the member and is moved from first, so the later steps
    // must read this->folder. The parameter is empty or unspecified by then.
    FolderMode(Path folder, std::filesystem::perms mode)
        : folder(std::move(folder)), before(std::filesystem::status(this->folder).permissions()) {
        std::filesystem::permissions(this->folder, mode);
    }
    FolderMode(const FolderMode&) = delete;
    FolderMode& operator=(const FolderMode&) = delete;
    // The body runs before the members die, so the folder is mended while the powers are still
    // missing. Its owner may do that without them, and doing it again after an earlier mend()
    // changes nothing.
    ~FolderMode() { mend(); }

    /// Gives the folder back its permissions, as a player would.
    void mend() { std::filesystem::permissions(folder, before); }

private:
    // Declared first so that the powers are gone before the folder is touched, and come back last.
    const WithoutPowers weaker;
    Path folder;
    // Must stay below folder, since its initialiser asks for the permissions of that member.
    std::filesystem::perms before;
};

/// While it lives, nothing can be written in the folder, not even by root.
class LockedFolder : public FolderMode {
public:
    // Mode 0550 leaves out the write bits and keeps the right to enter. Files inside can still be
    // found and read, but none can be created, renamed or removed.
    explicit LockedFolder(Path folder)
        : FolderMode(std::move(folder),
                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                         std::filesystem::perms::group_read | std::filesystem::perms::group_exec) {}
};

/// A game started on a data folder whose save has been spoilt after a good one.
class DamagedSaveTest : public testing::Test {
protected:
    // Differs from the coins of a new game, so the number of coins alone tells whether a test got
    // the good save back or began afresh.
    static constexpr double GOOD_COIN = 777;
    static constexpr double NEW_GAME_COIN = 100;

    DamagedSaveTest() {
        {
            // The block around this run ends it before the second start reads the same folder.
            Driver first(options);
            first.app.mgr_game.set("coin", GOOD_COIN);
        }
        // The second start keeps a spare of the save that loaded well.
        Driver(options).wait(FRAME_TIME);
        // Throws if no save was written, so no test goes on without a good one.
        good = readFile(save()).value();
    }

    Path save() const { return data.path() / "documents/settings.jsn"; }
    // Appends to the file name without a separator, giving settings.jsn.good. The operator / would
    // name something inside a folder called settings.jsn instead.
    Path spare() const { return Path(save()) += ".good"; }
    // A missing log reads as empty, so an expectation about its text fails with a message instead
    // of an exception.
    std::string errors() const { return readFile(data.path() / "documents/error.log").value_or(""); }
    // Parses anew on every call, so a test may change the result without touching what other cases
    // start from.
    Json goodDocument() const { return Json::parse(enc::fromStored(good)); }

    /// Plays a little on every land and screen that a start leads to, then leaves.
    void playOn(Driver& driver) {
        driver.wait(1s);
        driver.app.screens.open("scn_map");
        driver.wait(1s);
        const Display& display = driver.app.engine.display;
        // A grid of nine taps at fractions of the screen. They need no element names, so they work
        // on whatever screen a damaged save leads to, and take 2.7 seconds of play in all.
        for (double x : {0.2, 0.5, 0.8}) {
            for (double y : {0.3, 0.6, 0.9}) {
                driver.tapAt({display.contentWidth() * x, display.contentHeight() * y});
                driver.wait(300ms);
            }
        }
        // Suspending also makes the game save, which the test of the full disk relies on.
        driver.app.engine.send(AppEvent::Suspend);
        // Moves the wall clock alone, so on resuming the game finds that an hour went by without
        // having played it.
        driver.skip(1h);
        driver.app.engine.send(AppEvent::Resume);
        driver.wait(1s);
    }

    // Matches the mark anywhere in a name, so it counts damaged copies of the save and of its
    // spare alike. The folder must exist, or the iterator throws.
    int damagedFiles() const {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(data.path() / "documents")) {
            count += entry.path().filename().string().find(".damaged") != std::string::npos;
        }
        return count;
    }

    // Must come before options, whose initialiser takes its path, just as it takes the address of
    // console.
    ScratchFolder data;
    std::ostringstream console;
    DriverOptions options{.data = data.path(), .console = &console};
    // The save exactly as the file holds it, for comparing byte for byte and for putting back.
    std::string good;
};

// Six cuts are tried, three lengths of the plain text and three of the stored form. Each must cost
// one file set aside and no progress.
TEST_F(DamagedSaveTest, ASaveCutShortGivesWayToTheLastGoodOne) {
    int damaged = 0;
    for (const bool scrambled : {false, true}) {
        const std::string text = json::encode(goodDocument(), json::Layout::BrokenAtCommas);
        const std::string stored = scrambled ? enc::toStored(text) : text;
        // From a text of 300 bytes these keep 1, 100 and 299. The last lacks a single byte and is
        // the cut most easily taken for a whole save.
        for (const std::size_t length : {std::size_t{1}, stored.size() / 3, stored.size() - 1}) {
            SCOPED_TRACE(testing::Message() << length << (scrambled ? " scrambled" : " plain"));
            replaceFile(save(), stored.substr(0, length));
            {
                Driver driver(options);
                EXPECT_EQ(driver.app.mgr_game.get("coin"), GOOD_COIN);
                playOn(driver);
            }
            // The count runs on through the cases, since the files set aside stay in the folder:
            // it is 1 after the first and 6 after the last.
            EXPECT_EQ(damagedFiles(), ++damaged);
            // A fresh start after playing on shows that the run above wrote the recovered progress
            // and not a new game.
            EXPECT_EQ(Driver(options).app.mgr_game.get("coin"), GOOD_COIN) << "the good save was overwritten";
        }
    }
}

// One run meets the full disk twice. The player is told the first time only, and what is on the
// disk must stay loadable throughout.
TEST_F(DamagedSaveTest, AFullDiskKeepsTheOldSaveAndTheGameGoesOn) {
    // Held by pointer so that the run can be ended inside the second block, while the disk is
    // still full. The references game and systemUi die with it and must not be used after the
    // reset.
    auto driver = std::make_unique<Driver>(options);
    GameManager& game = driver->app.mgr_game;
    const auto before = readFile(save());
    const SystemUi& systemUi = driver->app.engine.systemUi;
    {
        const FullDisk full;
        game.set("coin", 9);
        driver->wait(FRAME_TIME);
        // An ASSERT, because the next line follows the pointer.
        ASSERT_NE(systemUi.alert(), nullptr) << "the player was not told";
        EXPECT_EQ(systemUi.alert()->message, driver->app.core.mgr_lang.getString("msgbox.save_failed_full"));
        // An open alert takes the taps, so it must be answered before playing on means anything.
        driver->app.engine.systemUi.answer("OK");
        playOn(*driver);
        EXPECT_EQ(readFile(save()), before);
    }
    // Room again: the next save brings everything that could not be written.
    driver->app.engine.send(AppEvent::Suspend);
    // Read while the run is still going, so this save comes from the suspension and not from
    // leaving.
    EXPECT_EQ(Json::parse(enc::fromStored(readFile(save()).value()))["coin"], 9);
    driver->app.engine.send(AppEvent::Resume);
    {
        const FullDisk full;
        game.set("coin", 10);
        driver->wait(FRAME_TIME);
        EXPECT_EQ(systemUi.alert(), nullptr) << "the player was told twice in one run";
        playOn(*driver);
        // Leaving with 10 coins cannot write them. The next start must therefore find the 9 saved
        // before, not a file cut at the limit.
        driver.reset();
    }
    EXPECT_EQ(Driver(options).app.mgr_game.get("coin"), 9) << "leaving on a full disk lost the last save";
    EXPECT_EQ(damagedFiles(), 0);
}

// Spoils the progress in ten ways and makes no claim about the coins that result. It asks that the
// game keeps running, sets aside at most one file, and can load what it then saves.
TEST_F(DamagedSaveTest, ProgressOfWrongTypesOrSizesHarmsNothingAndWhatTheGameSavesLoads) {
    // The deep case stays two levels under the limit, one of which the surrounding document takes,
    // so its depth does not exceed MAX_DEPTH.
    const std::pair<std::string, Spoil> cases[] = {
        {"a text", [](const Json&) { return Json("x#|:_,;"); }},
        {"huge", [](const Json&) { return Json(1e308); }},
        {"huge below zero", [](const Json&) { return Json(-1e308); }},
        {"beyond 64 bits", [](const Json&) { return Json::parse("123456789012345678901234567890"); }},
        {"a list", [](const Json&) { return Json::parse(R"([[1, {"a": []}], "b"])"); }},
        {"a map", [](const Json&) { return Json::parse(R"({"a": {"b": 1}})"); }},
        {"a flag", [](const Json&) { return Json(true); }},
        {"deep", [](const Json&) { return nested(json::MAX_DEPTH - 2); }},
        {"mangled", mangled},
        {"halved", halved},
    };
    bool scrambled = false;
    for (const auto& [name, spoil] : cases) {
        SCOPED_TRACE(name);
        Json document = goodDocument();
        for (auto& [key, value] : document.items()) {
            // These two stay as they are: a wrong device key or count of saves gets a document set
            // aside, and the spoilt values would then not be played at all.
            if (key != "key" && key != "sync_ver") value = spoil(value);
        }
        const std::string text = json::encode(document, json::Layout::BrokenAtCommas);
        // The flag turns before it is read, so the first case is stored scrambled, the second
        // plain, and so on by turns.
        replaceFile(save(), (scrambled = !scrambled) ? enc::toStored(text) : text);
        const int before = damagedFiles();
        {
            Driver driver(options);
            playOn(driver);
        }
        // A document of values that the game never stores is set aside at once; any other plays.
        const int setAside = damagedFiles() - before;
        EXPECT_LE(setAside, 1);
        Driver(options).wait(FRAME_TIME);
        // Another file set aside here would mean that the game saved something it refuses to load.
        EXPECT_EQ(damagedFiles(), before + setAside) << "the next start does not load what the game saved";
        replaceFile(save(), good);
    }
}

// Each case runs twice. The first start shows whether the document is taken or replaced by the
// good copy, and the second that what the first one wrote loads without a further file set aside.
TEST_F(DamagedSaveTest, ASaveThatIsNotTheGamesGivesWayToTheLastGoodOneAndWhatTheGameWritesLoads) {
    /// None removes the key.
    const auto goodWith = [this](const std::string& key, const std::optional<Json>& value) {
        Json document = goodDocument();
        // An empty optional and a null are different cases: std::nullopt erases the key, while
        // Json() keeps the key with a null under it.
        if (value) {
            document[key] = *value;
        } else {
            document.erase(key);
        }
        return json::encode(document, json::Layout::BrokenAtCommas);
    };
    // Dumped as JSON, so it brings its own quotes and can be joined into the raw texts below.
    const std::string device = Json(DeviceFacts().deviceId).dump();
    /// A document, and the coins that it plays with; none when it must be set aside.
    const std::tuple<std::string, std::string, std::optional<double>> cases[] = {
        {"not an object", "[1,2]", {}},
        {"empty", "{}", {}},
        {"words for coins", R"({"coin":"many","gem":-5})", {}},
        {"no device key", goodWith("key", std::nullopt), {}},
        {"a device key that is no text", goodWith("key", 7), {}},
        {"no count of saves", goodWith("sync_ver", std::nullopt), {}},
        {"a count of saves that is no count", goodWith("sync_ver", "many"), {}},
        {"a count of saves written as a text", goodWith("sync_ver", "40"), {}},
        {"coins that are null", goodWith("coin", Json()), {}},
        {"a bag that is null", goodWith("bag", Json()), {}},
        {"coins as words", goodWith("coin", "many"), {}},
        {"a water level that is a flag", goodWith("water_level", true), {}},
        {"a land that is a map", goodWith("mushroom_land", Json::parse(R"({"5_5": "magicwood_1"})")), {}},
        {"a bag that is a list", goodWith("bag", Json::parse("[1, 2]")), {}},
        // What the game writes itself: the new game that a restart leaves, before and after its flag.
        {"restarted", R"({"key":)" + device + R"(,"sync_ver":1})", 100},
        {"restarted and flagged", R"({"key":)" + device + R"(,"sync_ver":2,"force_upload":true})", 100},
        // A number's default may be stored as a text, and a text property takes whatever a grant sets.
        {"coins as a text of a number", goodWith("coin", "12345"), 12345},
        {"a text property set by a grant", goodWith("won_run", true), GOOD_COIN},
        {"a text property holding a number", goodWith("won_run", 5), GOOD_COIN},
        {"a setting that is no property", goodWith("nested", Json::parse(R"({"a": [1]})")), GOOD_COIN},
    };
    for (const auto& [name, document, coin] : cases) {
        SCOPED_TRACE(name);
        // The copy is put back for each case because a start renews it: after the restarted game
        // it may hold 100 coins instead of 777.
        replaceFile(spare(), good);
        replaceFile(save(), document);
        const int before = damagedFiles();
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "first start" : "second start");
            {
                Driver driver(options);
                // With no coins in the table the good copy must have loaded, hence 777. toNumber
                // lets the stored text "12345" compare equal to 12345.
                EXPECT_EQ(driver.app.mgr_game.get("coin").toNumber(), coin.value_or(GOOD_COIN));
                if (first) playOn(driver);
            }
            // The same number after both starts: a refused document is set aside by the first, and
            // the second adds nothing.
            EXPECT_EQ(damagedFiles(), before + (coin ? 0 : 1));
        }
        if (!coin) {
            // The names carry a running number. With two files set aside before this case, the
            // next one ends in .damaged-3.
            const Path aside = Path(save()) += ".damaged-" + std::to_string(before + 1);
            EXPECT_EQ(readFile(aside), document);
            EXPECT_THAT(errors(), testing::HasSubstr(aside.string()));
        }
    }
}

// The document is valid JSON but not a save of the game, and there is no copy to fall back on.
TEST_F(DamagedSaveTest, WithoutAGoodCopyASaveThatIsNotTheGamesIsKeptAndANewGameStarts) {
    std::filesystem::remove(spare());
    replaceFile(save(), "{}");
    EXPECT_EQ(Driver(options).app.mgr_game.get("coin"), NEW_GAME_COIN);
    EXPECT_EQ(readFile(Path(save()) += ".damaged-1"), "{}");
    EXPECT_EQ(Driver(options).app.mgr_game.get("coin"), NEW_GAME_COIN);
    // Still one, as the second start loaded the new game's own save instead of refusing it.
    EXPECT_EQ(damagedFiles(), 1);
}

TEST_F(DamagedSaveTest, EveryCopyThatCannotBeReadIsKeptAndTheGoodOneLoadsWhereverTheLatestWent) {
    const std::string half = good.substr(0, good.size() / 2);
    /// What the folder holds of the latest save and of its good copy (none: no such file), and the coins that
    /// the game then plays with; none when it must begin a new game.
    const std::tuple<std::string, std::optional<std::string>, std::optional<std::string>,
                     std::optional<double>>
        cases[] = {
            {"the latest gone beside a good copy", {}, good, GOOD_COIN},
            {"the latest gone beside a damaged copy", {}, half, {}},
            {"both cut in half", half, half, {}},
            {"the latest cut in half beside no copy", half, {}, {}},
        };
    const Path documents = data.path() / "documents";
    for (const auto& [name, latest, copy, coin] : cases) {
        SCOPED_TRACE(name);
        // An empty folder for every case, so the numbers of the damaged files begin at 1 again.
        std::filesystem::remove_all(documents);
        std::filesystem::create_directories(documents);
        if (latest) replaceFile(save(), *latest);
        if (copy) replaceFile(spare(), *copy);
        for (const bool first : {true, false}) {
            SCOPED_TRACE(first ? "first start" : "second start");
            {
                Driver driver(options);
                EXPECT_EQ(driver.app.mgr_game.get("coin").toNumber(), coin.value_or(NEW_GAME_COIN));
                if (first) playOn(driver);
            }
            // A latest save in this table is damaged wherever there is one, and a copy is damaged
            // where no coins are given. Both cut in half makes 2; a missing save beside a good
            // copy makes 0.
            EXPECT_EQ(damagedFiles(), (latest ? 1 : 0) + (copy && !coin ? 1 : 0));
            // A missing file reads as none, so this also checks that nothing is set aside when
            // there was no latest save.
            EXPECT_EQ(readFile(Path(save()) += ".damaged-1"), latest);
            EXPECT_EQ(readFile(Path(spare()) += ".damaged-1"), coin ? std::nullopt : copy);
        }
        if (!latest) {
            EXPECT_THAT(errors(), testing::HasSubstr("The settings are missing"));
        }
        if (!coin) {
            EXPECT_THAT(errors(),
                        testing::HasSubstr("A new game begins, as no copy of the settings could be read"));
        }
    }
}

TEST_F(DamagedSaveTest, AFolderThatCannotBeWrittenIsToldOnceInThePlayersLanguageAndTheGameGoesOn) {
    const Path documents = data.path() / "documents";
    auto driver = std::make_unique<Driver>(options);
    GameManager& game = driver->app.mgr_game;
    const SystemUi& systemUi = driver->app.engine.systemUi;
    const auto saved = readFile(save());
    {
        const LockedFolder locked(documents);
        game.set("coin", 4242);
        driver->wait(FRAME_TIME);
        ASSERT_NE(systemUi.alert(), nullptr) << "the player was not told";
        EXPECT_EQ(systemUi.alert()->title, "Progress cannot be kept");
        EXPECT_THAT(systemUi.alert()->message, testing::HasSubstr("may not write in its folder"));
        driver->app.engine.systemUi.answer("OK");
        playOn(*driver);
        EXPECT_EQ(systemUi.alert(), nullptr) << "the player was told twice in one run";
        EXPECT_EQ(readFile(save()), saved) << "a failed save harmed what was saved before";
    }
    // The folder can be written again. The save after this change must bring the 4242 coins that
    // failed earlier as well as the gems.
    game.set("gem", 7);
    // Ends the run before another one starts on the same folder.
    driver.reset();
    {
        Driver again(options);
        EXPECT_EQ(again.app.mgr_game.get("coin"), 4242)
            << "the first save that worked did not keep everything";
        EXPECT_EQ(again.app.mgr_game.get("gem"), 7);
    }

    // A start on a folder that is locked already, on a Chinese device, tells the player on the first frame.
    const std::string before = readFile(save()).value();
    options.device.language = "zh-TW";
    // Declared before the driver, so the run also ends while the folder is locked, and the last
    // line of the test still finds the old save.
    const LockedFolder locked(documents);
    Driver locally(options);
    locally.wait(FRAME_TIME);
    ASSERT_NE(locally.app.engine.systemUi.alert(), nullptr);
    EXPECT_EQ(locally.app.engine.systemUi.alert()->title, "無法保存進度");
    locally.app.mgr_game.set("coin", 1);
    EXPECT_EQ(locally.app.mgr_game.get("coin"), 1) << "the game did not go on";
    EXPECT_EQ(readFile(save()), before);
}

TEST_F(DamagedSaveTest, AFolderThatCanBeListedButNotEnteredIsRefusedAndNothingInItIsReplaced) {
    using enum std::filesystem::perms;
    const Path documents = data.path() / "documents";
    // Modes 0644 and 0600 both lack the right to enter: the names inside can be listed, but no
    // file can be opened.
    const std::filesystem::perms modes[] = {owner_read | owner_write | group_read | others_read,
                                            owner_read | owner_write};
    for (const auto mode : modes) {
        SCOPED_TRACE(testing::Message() << std::oct << static_cast<int>(mode));
        // Read again in each round, because the ordinary start that closes a round may renew the
        // copy.
        const auto spareBefore = readFile(spare());
        std::string refusal;
        try {
            // The start is expected to throw. Unwinding then destroys this guard, so the checks
            // after the catch can read the folder again. Without a throw the game plays on,
            // refusal stays empty and the first check fails.
            FolderMode unentered(documents, mode);
            Driver driver(options);
            // The player mends the folder, as the game invites, and plays on.
            unentered.mend();
            playOn(driver);
        } catch (const std::runtime_error& error) {
            refusal = error.what();
        }
        EXPECT_THAT(refusal, testing::HasSubstr(documents.string()));
        // Compared inside EXPECT_TRUE, so a failure does not print two whole saves.
        EXPECT_TRUE(readFile(save()) == good) << "the save was replaced";
        EXPECT_TRUE(readFile(spare()) == spareBefore) << "the good copy was replaced";
        EXPECT_EQ(Driver(options).app.mgr_game.get("coin"), GOOD_COIN);
        // The start just above may have written the save anew, so the next round must compare with
        // the present file.
        good = readFile(save()).value();
    }
}

TEST_F(DamagedSaveTest, ASaveThatIsALinkIsWrittenWhereItLeadsAndOneThatLeadsNowhereIsKept) {
    const Path synced = data.path() / "synced/settings.jsn";
    std::filesystem::create_directories(synced.parent_path());
    std::filesystem::rename(save(), synced);
    // A relative target is resolved from the folder that holds the link, so it leads out of
    // documents and into synced.
    std::filesystem::create_symlink("../synced/settings.jsn", save());
    {
        Driver driver(options);
        EXPECT_EQ(driver.app.mgr_game.get("coin"), GOOD_COIN);
        playOn(driver);
        driver.app.mgr_game.set("coin", 555);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(save())) << "the link was replaced";
    // Read by its real path, which proves that the coins arrived there and not in a file that took
    // the link's place.
    EXPECT_EQ(Json::parse(enc::fromStored(readFile(synced).value()))["coin"], 555);
    EXPECT_EQ(Driver(options).app.mgr_game.get("coin"), 555);
    EXPECT_FALSE(std::filesystem::is_symlink(spare()));
    EXPECT_EQ(Json::parse(enc::fromStored(readFile(spare()).value()))["coin"], 555)
        << "the good copy is not kept beside the link";
    // One entry means the save alone: neither a spare nor a leftover of writing may appear in the
    // player's other folder.
    const auto beside = std::filesystem::directory_iterator(synced.parent_path());
    EXPECT_EQ(std::distance(begin(beside), end(beside)), 1) << "more than the save was left where it leads";

    // While the other place is away, the game goes on with the good copy and creates nothing there.
    std::filesystem::remove(synced);
    {
        Driver driver(options);
        EXPECT_EQ(driver.app.mgr_game.get("coin"), 555);
        playOn(driver);
    }
    // Asks for more than a missing file: a link left at that place would count as taken too.
    EXPECT_FALSE(isTaken(synced)) << "a file was made where the link leads";
    const Path link = Path(save()) += ".damaged-1";
    ASSERT_TRUE(std::filesystem::is_symlink(link)) << "the link was not kept";
    // Reads the target as the link stores it. The link was set aside as a link, in the same
    // folder, so it leads where it led before.
    EXPECT_EQ(std::filesystem::read_symlink(link), "../synced/settings.jsn");
    EXPECT_THAT(errors(), testing::HasSubstr("a link to a file that is missing"));
    EXPECT_EQ(Driver(options).app.mgr_game.get("coin"), 555);
}

// The older save wins although the copy beside it counts more saves. The copy is moved to a name
// of its own, so that renewing the spare cannot overwrite it.
TEST_F(DamagedSaveTest, ASaveRolledBackBesideAGoodCopyOfMoreSavesLoadsAndTheCopyIsKept) {
    Json older = goodDocument();
    older["coin"] = 5;
    older["sync_ver"] = 1;
    replaceFile(save(), json::encode(older, json::Layout::BrokenAtCommas));
    replaceFile(spare(), good);
    const Path kept = Path(spare()) += ".newer-1";
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first start" : "second start");
        {
            Driver driver(options);
            EXPECT_EQ(driver.app.mgr_game.get("coin"), 5);
            playOn(driver);
        }
        EXPECT_TRUE(readFile(kept) == good) << "the copy of more saves was lost";
        // The second start must not take the copy for newer again and set another one aside.
        EXPECT_FALSE(isTaken(Path(spare()) += ".newer-2"));
    }
    EXPECT_THAT(errors(), testing::HasSubstr(kept.string()));
    EXPECT_EQ(damagedFiles(), 0);
}

}  // namespace
}  // namespace velmora
