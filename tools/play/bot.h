#pragma once

#include "game/sporeling.h"
#include "play/board_player.h"
#include "play/sight.h"
#include "play/sign_in_check.h"
#include "play/timeline.h"

namespace velmora {

/// How far a run goes.
enum class Until { FirstDuel, LastMedal };

struct BotOptions {
    Until until = Until::FirstDuel;
    std::uint64_t seed = 1;
    std::ostream* log = nullptr;
    /// A run that has not reached its end by then is stuck.
    double mostDays = 60;
    /// Logs every part of a visit that acted.
    bool trace = false;
    /// Signs in with the cloud at every start, and closes the game between visits to start it again.
    bool signIn = false;
};

/// A sensible player with only touches and the clock: follows the guide, plays boards with any move that
/// serves a goal, builds, produces and collects, hatches sporelings and duels, and otherwise comes back
/// later. It reads only what the screen shows, and the bag as its screen would show it.
class Bot {
public:
    Bot(Phone& phone, const BotOptions& options);

    /// Plays until the end that the options name; false when the game left it stuck.
    bool play();
    const Timeline& timeline() const { return line; }
    /// Why the run stopped short, when it did.
    const std::string& failure() const { return stuck; }
    /// What the sign-ins asked or lost, a line for each; the run goes on past them.
    const std::vector<std::string>& signInFaults() const { return faults; }

private:
    // Touches and waiting, as a player's hand would.
    void settle();
    void press(std::string_view id, std::optional<int> number = {});
    bool reaches(std::string_view screen, Millis limit = 10s);
    bool landTakesTouches();
    /// False when the cell cannot be brought into view, which is noted so that it is not tried again.
    bool tapCell(CellPos cell);
    /// Drags the land until the cell's face is well inside the screen; false when it cannot be reached.
    bool bringIntoView(CellPos cell);

    // The parts of a visit, each true when it did something.
    bool enterGame();
    /// Closes the game between visits and starts it again, checking that the sign-in finds what was left.
    void restartSignedIn(std::chrono::seconds away);
    void noteFault(const std::string& fault);
    /// The first part of a visit that finds something to do; false when none does.
    bool act();
    bool clearInterruptions();
    bool finishScene();
    bool playBoard();
    bool duelScene();
    /// Uses the baskets and pouches and throws away what the bot has no use for, when the bag is nearly full.
    bool tidyBag();
    bool collect();
    /// Whether a store of mushrooms or rare mushrooms takes more; other goods have no store.
    bool hasRoomFor(const std::string& style) const;
    bool pickWild();
    bool water();
    bool produce();
    bool hatch();
    bool challenge();
    /// The three best different mushrooms that the pool takes, as their levels and places in the bag.
    std::vector<std::pair<int, int>> poolPicks(const std::string& poolId) const;
    /// The lowest level among a sporeling's mushrooms.
    int weakestOf(const IdList& mushrooms) const;
    bool reviveOrLetGo(const SeenCell& pool, const SporelingRec& fallen);
    bool spawn(const SeenCell& pool);
    /// Fills a slot of the pool from the bag, with the item at that place or else any that it takes.
    bool fillSlot(int slot, int place);
    bool meetNpcs();
    bool buildNext();
    /// Sails to the forest now and then, for its rare mushrooms, once what is ready at home is collected.
    bool goToForest();
    /// Sails home once nothing is left to do in the forest.
    bool comeHome();

    /// How a try at the plan went.
    enum class Outcome { Done, Lacking, Busy };
    /// What the bot does with a stack in its bag.
    enum class Clearing { Keep, Use, Drop };

    Clearing clearingOf(const std::string& itemId) const;
    /// The lowest mushroom that no plan keeps, when higher ones are held.
    std::optional<std::string> spareMushroom(const ItemList& slots) const;
    /// Uses or throws away a whole stack from the open bag.
    void clearStack(const std::string& itemId, Clearing clearing);

    /// Works out what the plan's next upgrades on both lands keep from production.
    void keepForPlan();
    bool startProduction(const SeenCell& building);
    /// Chooses a machine's product on its overlay and closes it, which starts it.
    bool selectProduct(const SeenCell& building, int page);
    /// Sets a working machine to what is needed more, when that has changed.
    bool switchMachines();
    /// The plan's next step raises this building, and everything that it asks for is at hand.
    bool awaitsUpgrade(const SeenCell& cell);
    Outcome build(const std::string& buildId);
    Outcome upgrade(const SeenCell& building);
    /// Taps an NPC until its trade opens; false when it does not.
    bool meet(CellPos npc, std::string_view trade);
    bool appraise();
    /// Shows the museum every mushroom that it can take.
    bool donate();
    bool exchange();
    /// Grub's swap would take an item that the plan's next upgrades keep.
    bool grubTakesKept() const;
    bool sail(CellPos dock, std::string_view button);
    bool placeOn(const std::string& terrain);
    /// The production page that serves the player best, from 1; none when nothing can be paid.
    std::optional<int> choosePage(const std::string& buildId);
    bool affords(const ProductionDefinition& production) const;
    /// How much a Nursery's or a Spore Machine's product is wanted: the lower, the sooner.
    Amount wantOf(const std::string& kind, const ProductionDefinition& production) const;
    /// The buildings that the plan still asks for, in order, each with the cell to upgrade or none to build
    /// anew.
    using Steps = std::vector<std::pair<std::string, std::optional<SeenCell>>>;
    Steps openSteps();
    void noteBuildings();
    void noteMedal();

    /// Lets the clock run while nothing is to be done: a minute away during a visit, else until the next.
    void rest();
    /// Whether this was tried within the time; notes the try when it was not.
    bool recentlyTried(const std::string& what, std::chrono::seconds within);
    bool isDone() const;
    /// The visit's time is up and the player is back on the land.
    bool isVisitOver() const;

    Driver& driver() const { return phone.driver(); }

    Phone& phone;
    BotOptions options;
    Sight sight;
    Timeline line;
    Random chance;
    std::string boardFor;                   ///< The production whose board is being played.
    std::pair<Amount, Amount> rival;        ///< The medal and place of the rival being fought.
    std::map<std::string, double> triedAt;  ///< When a building last refused to start, by cell and wall time.
    std::map<std::string, Amount>
        reserve;  ///< Items that the plan's next upgrades need, kept from production.
    std::map<std::string, std::map<std::string, Amount>> reserveOn;  ///< The same for each land.
    std::map<std::string, double> lacking;  ///< Plan steps that lacked an item or a building, by wall time.
    std::set<std::string> out;              ///< Cells that the land cannot be dragged to show, by land.
    double visitEnds = 0;
    int restsInARow = 0;
    std::string lastPart;
    int repeats = 0;
    std::string stuck;
    UploadCounter uploads;
    std::vector<std::string> faults;
};

}  // namespace velmora
