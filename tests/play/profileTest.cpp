/*
 * Checks what a player owns and keeps: prices, slots, milestones, scores, the rate prompt, and the
 * record that carries them from one launch to the next. Most tests launch with a small record,
 * start a run and then work on g_player directly instead of through the menus. A relaunch followed
 * by waitForScene shows what was really stored. The tests at the end make the record unwritable,
 * unreadable or absurd, and look at what the player is told and whether he can still play. The
 * unreadable ones run in child processes, since they give up the rights of their user.
 */
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "interface/dialog.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using namespace std::string_literals;
using enum Power;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* CHECK = "UI/buttonSheet.png#1";
constexpr const char* CROSS = "UI/buttonSheet.png#2";

class Profile : public GameTest {
protected:
    // Enough that no purchase fails for want of power: the price list test spends 211,800 of it.
    static constexpr int RICH = 500'000;

    void startRich() {
        launch({{"maxLevel", 80.0}, {"xp", double{RICH}}});
        startRun();
    }
    // Looks the item up again on every call, so it gives the current player's item after a
    // relaunch too.
    static PowerItem& item(Power name) { return g_player->getItem(name); }
    // As the store does it. Answers what was paid.
    static int buy(Power name, bool early = false) {
        const int before = g_player->xp;
        // Has to be read before the purchase, which changes isBought. An upgrade of a power
        // already owned must not put it into the interface a second time.
        const bool isNewlyEquipped = item(name).takesSlot() && !item(name).isBought();
        if (g_player->buyItem(item(name), early) && isNewlyEquipped) g_ui->addItem(item(name), false);
        // A refused purchase leaves the balance alone and so answers 0, which is what ends the
        // loop in buyAll.
        return before - g_player->xp;
    }
    // Buys until a purchase costs nothing. Too little power looks the same as sold out, so the
    // list is complete only for a rich player.
    static std::vector<int> buyAll(Power name) {
        std::vector<int> prices;
        while (const int price = buy(name)) prices.push_back(price);
        return prices;
    }
    static std::vector<Power> names(const std::vector<PowerItem*>& slots) {
        std::vector<Power> found;
        for (const PowerItem* slot : slots) found.push_back(slot->name);
        return found;
    }
    // Starts one level short and steps up, since the tests are after what levelUp does on arrival:
    // 6 starts at 5. Each call is a new launch from the given record, so nothing carries over from
    // the call before.
    void reachLevel(int level, const Record& saved) {
        launch(saved);
        startRun(level - 1);
        g_player->levelUp();
    }
};

TEST_F(Profile, PricesRiseUntilAPowerIsSoldOut) {
    startRich();
    // The first price buys the power and the other three its upgrades, each 600 dearer than the
    // last. The list ends where the next purchase costs 0.
    EXPECT_THAT(buyAll(PUSH), ElementsAre(5000, 1200, 1800, 2400));
    EXPECT_THAT(buyAll(MIGHT), ElementsAre(3000));
    EXPECT_THAT(buyAll(HEARTS), ElementsAre(2000, 4000, 8000, 16000, 32000, 64000));
    EXPECT_THAT(buyAll(ATTACK), ElementsAre(11000, 44000));
    EXPECT_THAT(buyAll(EAGLE), ElementsAre(400));
    EXPECT_EQ(buy(DART, true), 17000);
    EXPECT_EQ(item(HEARTS).state, PowerState::ACTIVE);
    // Six hearts on top of the 4 that a hero has without any.
    EXPECT_EQ(g_player->maxHealth, 10);
    EXPECT_EQ(g_player->attackDamage, 3);
}

TEST_F(Profile, NothingIsSoldForTooLittlePower) {
    // One short of the 5000 that PUSH costs, and of the deduction tried below.
    launch({{"maxLevel", 6.0}, {"xp", 4999.0}});
    startRun();
    EXPECT_EQ(buy(PUSH), 0);
    EXPECT_EQ(g_dialog->title(), "Not enough power");
    EXPECT_FALSE(g_player->deductXP(5000));
    // Level 91 takes 4500 of the 4999. The refused level 11, already passed, must take nothing
    // from the 499 left and must not lower maxLevel.
    EXPECT_TRUE(g_player->buyLevel(91));
    EXPECT_FALSE(g_player->buyLevel(11));
    EXPECT_EQ(g_player->xp, 499);
    EXPECT_EQ(g_player->maxLevel, 91);
    EXPECT_EQ(item(PUSH).state, PowerState::UNLOCKED);
}

TEST_F(Profile, CooldownsFollowUpgradesClassAndTheEnergyBoostOfOneRun) {
    startRich();
    buyAll(DART);
    buy(FREEZE);
    buy(FREEZE);
    EXPECT_EQ(g_player->getItemStatTxt(DART), "\ncooldown: 11.5 seconds");
    EXPECT_EQ(g_player->getItemStatTxt(FREEZE), "\nduration: 2.76 seconds\ncooldown: 22 seconds");

    buy(ENERGY);
    // The boost belongs to the run started after it was bought, and the next start uses it up.
    startRun();
    for (const CharacterClass& each : g_characters) {
        // The class is set directly, because starting a run for each would end the boost after the
        // first.
        g_player->currentClass = each.id;
        // A class whose cooldowns are already short gets a tenth off instead of a fifth. With a
        // factor of 1, BUBBLE takes 62000 * 0.8 = 49600 ms.
        const double boost = each.abilityCooldown < 1 ? 0.9 : 0.8;
        EXPECT_DOUBLE_EQ(g_player->getItemCooldown(BUBBLE), 62000 * each.abilityCooldown * boost) << each.name;
    }
    startRun();
    EXPECT_FALSE(g_player->hasEnergyBoost());
}

TEST_F(Profile, AFourthPowerPushesOutTheFirstAndAllSurvivesARelaunch) {
    startRich();
    // The order matters: DART is the fourth ability and pushes out PUSH, the oldest. Its second
    // purchase is an upgrade and takes no further slot.
    for (const Power name : {PUSH, FREEZE, BUBBLE, DART, DART, MIGHT, REGEN, SHIELDS}) buy(name);
    EXPECT_THAT(names(g_player->abilitySlots), ElementsAre(FREEZE, BUBBLE, DART));
    EXPECT_FALSE(g_player->addItem(item(DART)));
    EXPECT_EQ(g_player->removeItem(item(REGEN)), 2);
    EXPECT_EQ(g_player->removeItem(item(REGEN)), std::nullopt);
    // PUSH comes back as the newest, so now FREEZE has to go. It stays owned but INACTIVE, as the
    // relaunch shows.
    EXPECT_TRUE(g_player->addItem(item(PUSH)));
    g_player->addScore(170);
    g_player->addXP(30);
    // Read after the last change, as the score and the power just added must be in the record too.
    const int xp = g_player->xp;

    game->relaunch();
    game->waitForScene();
    EXPECT_THAT(names(g_player->abilitySlots), ElementsAre(BUBBLE, DART, PUSH));
    EXPECT_THAT(names(g_player->traitSlots), ElementsAre(MIGHT));
    EXPECT_EQ(item(FREEZE).state, PowerState::INACTIVE);
    EXPECT_EQ(item(DART).upgrade, 1);
    EXPECT_EQ(g_player->maxShields, 5);
    EXPECT_EQ(g_player->xp, xp);
    EXPECT_EQ(g_player->highScore, 170);
    // Every launch counts as a session: the first made 1 and the relaunch 2.
    EXPECT_EQ(g_player->sessions, 2);
}

TEST_F(Profile, ARebuildSellsEverythingBackAndShrinksTheHero) {
    startRich();
    // With nothing to sell, only the fee of 2000 is left, so the refund is negative.
    EXPECT_EQ(g_player->getRebuildRefund(), -2000);
    for (const Power name : {PUSH, PUSH, PUSH, HEARTS, HEARTS}) buy(name);
    startRun();
    // 4 hearts to begin with and 2 bought. The rebuild must take the bought ones from the living
    // hero at once, without a new run.
    ASSERT_EQ(g_hero->health, 6);
    g_player->addScore(730);
    g_ui->createBossHealth("Nobody", 5);

    // Read after the purchases, so that the difference below is the work of the rebuild alone.
    const int xp = g_player->xp;
    g_player->rebuild();
    EXPECT_EQ(g_player->xp - xp, 5000 + 4 * 1200 + 2000 + 4000 - 2000);
    EXPECT_EQ(g_player->getRebuildRefund(), -2000);
    EXPECT_EQ(item(PUSH).state, PowerState::UNLOCKED);
    EXPECT_TRUE(g_player->abilitySlots.empty());
    EXPECT_EQ(g_hero->health, 4);
    EXPECT_EQ(g_hero->maxHealth, 4);
    wait(1500);
    // The score and the boss's bar have to be on screen once the rebuild has settled, not just
    // kept in the game's state.
    EXPECT_TRUE(game->shows("730"));
    EXPECT_TRUE(game->shows("Nobody")) << "a living boss keeps its bar";
}

TEST_F(Profile, AMilestonePaysOnceAndOffersWhatWasNotBoughtEarly) {
    // INACTIVE means that PUSH is owned already, so it is left out of the powers announced and
    // only one remains.
    reachLevel(6, {{"maxLevel", 5.0}, {"PUSH", "INACTIVE"s}});
    EXPECT_EQ(g_player->xp, 5000);
    // The milestone's reward goes to the balance, but doesn't count as power gained in the run.
    EXPECT_EQ(g_player->xpGained, 0);
    EXPECT_TRUE(waitUntil([this] { return game->shows("1 power has unlocked"); }));

    // Reaches level 6 a second time in the same launch: the balance stays at 5000, and nothing is
    // announced.
    startRun(5);
    g_player->levelUp();
    EXPECT_EQ(g_player->xp, 5000);
    EXPECT_FALSE(g_ui->isGrowingInPower());
}

TEST_F(Profile, ALaterMilestoneMarksItsPowersNewInsteadOfPaying) {
    reachLevel(25, {{"maxLevel", 24.0}});
    EXPECT_EQ(g_player->xp, 0);
    // Each new power has a bit of its own. Looking at INFERNO clears 128 and must leave the other
    // power's 256 alone.
    EXPECT_EQ(g_player->newPowersMask, 128 + 256);
    EXPECT_TRUE(g_player->nags.endless);
    g_player->itemNoLongerNew(INFERNO);
    EXPECT_EQ(g_player->newPowersMask, 256);
    wait(400);
    EXPECT_FALSE(g_dialog->isShowing()) << "no rate prompt at a milestone";
}

TEST_F(Profile, TheLastLevelIsWonRatherThanPassed) {
    launch({{"maxLevel", 100.0}});
    startRun(99);
    // The step from 99 to 100 succeeds. From 100 there is nowhere to go, so the second call
    // answers false and the level stays.
    EXPECT_TRUE(g_player->levelUp());
    EXPECT_FALSE(g_player->levelUp());
    EXPECT_EQ(g_player->currentLevel, 100);
}

TEST_F(Profile, AnEndlessRunHasItsOwnBestScoreAndTheDeadCountNoKills) {
    launch({{"maxLevel", 30.0}, {"highScore", 100.0}, {"endlessHighScore", 900.0}});
    startRun({.mode = GameMode::ENDLESS});
    // 500 is below the endless best of 900, so nothing changes; the next 500 make 1000 and replace
    // it. The ordinary best of 100 stays, though both totals are above it.
    g_player->addScore(500);
    EXPECT_EQ(g_player->endlessHighScore, 900);
    g_player->addScore(500);
    EXPECT_EQ(g_player->endlessHighScore, 1000);
    EXPECT_EQ(g_player->highScore, 100);

    // One kill before his death and one after it: only the first may count.
    g_player->addSacrifice();
    g_hero->die();
    g_player->addSacrifice();
    EXPECT_EQ(g_player->mostSacrifices, 1);
}

TEST_F(Profile, TheRatePromptComesOnceInAnOddLaunchAndPaysForAYes) {
    // Waits first, so that a prompt that comes with a delay isn't taken for none.
    const auto isAsked = [this] {
        wait(700);
        return g_dialog->title() == "Rate Zelkor?";
    };
    // The launch adds itself to the saved sessions: 1 becomes 2, which is even, so nothing is
    // asked. The 2 saved below becomes 3, which is odd.
    reachLevel(19, {{"maxLevel", 50.0}, {"sessions", 1.0}});
    EXPECT_FALSE(isAsked());

    reachLevel(19, {{"maxLevel", 50.0}, {"sessions", 2.0}});
    ASSERT_TRUE(isAsked());
    game->press(CROSS);
    // Moves on to another level within the same launch: having been asked once, he isn't asked
    // again, even though he declined.
    g_player->currentLevel = 31;
    g_player->levelUp();
    EXPECT_FALSE(isAsked());
    EXPECT_FALSE(g_player->rateThisApp);

    // No sessions are saved, so this launch is the first, and odd. The balance starts at 0, which
    // makes the 500 below the reward for a yes.
    reachLevel(44, {{"maxLevel", 50.0}});
    ASSERT_TRUE(isAsked());
    game->press(CHECK);
    EXPECT_EQ(g_player->xp, 500);
    EXPECT_TRUE(g_player->rateThisApp);
    EXPECT_TRUE(g_game->isPaused()) << "the device's popup takes all input";
    game->press("OK");
    EXPECT_EQ(g_game->state, GameState::PLAY);
}

TEST_F(Profile, ANewGameWipesTheProfileAndItsRecord) {
    startRich();
    buy(PUSH);
    // Switched off first, so that its being on afterwards can only come from the reset.
    g_music = false;
    g_player->newGame();
    EXPECT_TRUE(g_music);
    // The relaunch proves that the record was wiped as well, and not only the player in memory.
    game->relaunch();
    game->waitForScene();
    EXPECT_EQ(g_player->xp, 0);
    EXPECT_EQ(g_player->maxLevel, 0);
    EXPECT_EQ(item(PUSH).state, PowerState::LOCKED);
    EXPECT_TRUE(g_player->abilitySlots.empty());
}

TEST_F(Profile, AFailedSaveIsToldOnceWhileTheFightWaits) {
    startRun();
    // A file stands where the data folder was.
    std::filesystem::remove_all(folder.path());
    // No folder can be made where a file stands, so the save fails even for root, whom permissions
    // wouldn't stop.
    std::ofstream(folder.path()).put('x');
    const auto warning = Contains(HasSubstr("could not be saved"));

    EXPECT_FALSE(g_player->save());
    wait(100);
    EXPECT_THAT(game->texts(), warning);
    EXPECT_TRUE(g_game->isPaused());
    game->press("OK");
    // Fails like the first, but without a message and without pausing the fight again.
    EXPECT_FALSE(g_player->save());
    wait(100);
    EXPECT_THAT(game->texts(), testing::Not(warning));
    EXPECT_FALSE(g_game->isPaused());
}

// Every visible text as one, without the spaces and breaks that a paragraph's lines are cut at.
std::string allTexts(const Playtest& game) {
    std::string all;
    // The texts are joined with nothing between them, so "could not be" and "saved" on two lines
    // become "couldnotbesaved", however the paragraph was broken.
    for (const std::string& text : game.texts()) all += text;
    std::erase_if(all, [](char c) { return c == ' ' || c == '\n'; });
    return all;
}

// The game, launched by a player of its own, to whom the files closed to him are closed even where the test runs as
// root: what he is told as it starts, and after a save. Ends with 0 when both are as the test expects.
[[noreturn]] void launchAsStranger(const std::string& folder, std::string atStart, std::string afterSave) {
    // The same number that the test gives the folder to by chown; the two must agree, or he
    // couldn't move files aside in a folder meant to be his own.
    constexpr uid_t NOBODY = 65534;
    // The order is needed: once setuid has given up root, the groups could no longer be changed.
    // Exit code 3 tells this failure from a wrong message.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(NOBODY) != 0 || setuid(NOBODY) != 0)) _exit(3);
    // The expected texts lose their spaces as the shown ones do in allTexts, and so does a
    // folder's path within them.
    std::erase(atStart, ' ');
    std::erase(afterSave, ' ');
    // Made only after the change of user, so that every file is opened with the stranger's rights.
    Playtest game({.dataFolder = folder});
    game.waitForScene();
    game.wait(100);
    const std::string told = allTexts(game);
    if (told.find(atStart) == std::string::npos) {
        std::fprintf(stderr, "told as it started: %s\n", told.c_str());
        _exit(1);
    }
    // Closes the message from the start before saving, so that what is read next belongs to the
    // save.
    game.press("OK");
    g_player->save();
    game.wait(100);
    const bool toldOfSave = allTexts(game).find("couldnotbesaved") != std::string::npos;
    if (toldOfSave != !afterSave.empty() || allTexts(game).find(afterSave) == std::string::npos) _exit(2);
    // The game ends as a failure where it said that it won't be saved.
    _exit(g_player->isProgressKept() == (atStart.find("won'tbesaved") == std::string::npos) ? 0 : 4);
}

TEST_F(Profile, ARecordThatCanNotBeReadIsToldAsTheGameStarts) {
    // Where Storage keeps the record named "secrets"; its backup lies beside it with .bak added.
    const std::string box = folder.path() + "/secrets.json";
    struct Case {
        const char* what;
        // Closed files lose all their permissions, while damaged ones can be read but hold JSON
        // that breaks off. No case lists a file under both, as a closed one might not open for the
        // damage to be written.
        std::vector<std::string> closed;
        std::vector<std::string> damaged;
        std::string atStart;
        std::string afterSave;
        bool isShared = false;  // everyone's, as a temporary folder is, where nobody moves another's files
    };
    const Case cases[] = {
        {"the box, while its backup serves",
         {box},
         {},
         "Your latest progress could not be read, so you go on from the save before it. The latest is kept as " + box +
             ".unreadable-1.",
         ""},
        {"the box, another's, while its backup serves",
         {box},
         {},
         "Your latest progress could not be read, so you go on from the save before it. It can't be moved aside "
         "either, so this game won't be saved.",
         "",
         true},
        {"the box damaged, while its backup serves",
         {},
         {box},
         "Your latest progress could not be read, so you go on from the save before it. The latest is kept as " + box +
             ".unreadable-1.",
         ""},
        {"the box and its backup damaged",
         {},
         {box, box + ".bak"},
         "Your saved progress could not be read, so a new game begins. What was saved is kept as " + box +
             ".unreadable-1.",
         ""},
        {"the box and its backup",
         {box, box + ".bak"},
         {},
         "Your saved progress could not be read. It is left untouched, and this game won't be saved. Check that its "
         "files can be read, then start the game again to go back to your progress.",
         ""},
        {"the box damaged, and its backup closed",
         {box + ".bak"},
         {box},
         "Your saved progress could not be read. The latest was damaged, and is kept as " + box +
             ".unreadable-1. The save before it is left untouched, and this game won't be saved.",
         ""},
        {"the box closed, and its backup damaged",
         {box},
         {box + ".bak"},
         "Your saved progress could not be read. The save before the latest was damaged, and is kept as " + box +
             ".bak.unreadable-1. The latest is left untouched, and this game won't be saved.",
         ""},
        {"the box damaged, and another's",
         {},
         {box},
         "Your latest progress could not be read, so you go on from the save before it. It can't be moved aside "
         "either, so this game won't be saved.",
         "",
         true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Every case begins with an empty folder, since the one before may have left files moved
        // aside, whose numbered names would shift the .unreadable-1 expected here.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        // Two saves are needed for a backup: the second makes 42 the latest and leaves 41 in the
        // .bak file.
        Storage(folder.path()).save("secrets", {{"maxLevel", 41.0}});
        Storage(folder.path()).save("secrets", {{"maxLevel", 42.0}});
        // The player's own folder, with files in it that he may not read.
        if (test.isShared && geteuid() != 0) continue;
        // The sticky bit lets everyone add files but only an owner move them. The files are root's
        // here, so the stranger can't put the record aside.
        if (test.isShared)
            std::filesystem::permissions(folder.path(),
                                         std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
        // Moving a file takes rights to its folder, not to the file. Owning the folder, the
        // stranger can set aside a record that he can't read.
        if (geteuid() == 0 && !test.isShared) {
            ASSERT_EQ(chown(folder.path().c_str(), 65534, 65534), 0);
        }
        // Comes after both saves, which need the files open and whole.
        for (const std::string& file : test.closed) std::filesystem::permissions(file, std::filesystem::perms::none);
        for (const std::string& file : test.damaged) std::ofstream(file) << "{\"maxLevel\": 4";
        // Runs in a child process, so the change of user and the exit don't touch the test itself.
        // The exit code is all that comes back.
        EXPECT_EXIT(launchAsStranger(folder.path(), test.atStart, test.afterSave), testing::ExitedWithCode(0), "");
    }
}

TEST_F(Profile, AnyRecordLoadsIntoAPlayableGame) {
    launch();
    // Saving a new game first gives a record with every key that the game writes, so the loop
    // below can spoil each of them.
    g_player->save();
    Record record = g_storage->load("secrets");
    // Every key gets the same value in turn: far too large, negative, fractional, a truth value,
    // and words that would fit only some of the keys.
    for (const StoredValue& damage : {StoredValue(1e300), {-1.0}, {2.5}, {true}, {"ACTIVE"s}, {"DART"s}}) {
        SCOPED_TRACE(testing::PrintToString(damage));
        for (auto& [key, value] : record) value = damage;
        launch(record);
        startRun();
        // Some of these records hold a finished daily challenge, whose scene comes first.
        wait(5000);
        spawn(SpawnType::SOLDIER, {60, 60}).die();
        // Added to whatever the damaged record left, and the sum must be exactly MAX_COUNT: the
        // counts stop at the limit instead of overflowing.
        g_player->addXP(MAX_COUNT);
        g_player->addScore(MAX_COUNT);
        wait(300);
        EXPECT_EQ(g_player->xp, MAX_COUNT);
        EXPECT_EQ(g_player->highScore, MAX_COUNT);
        EXPECT_GT(g_player->totalSacrifices, 0);
        // However bad the record, he has at least the 4 hearts of a new player.
        EXPECT_GE(g_hero->health, 4);
        EXPECT_EQ(g_game->state, GameState::PLAY);
    }
}

}  // namespace
}  // namespace zelkor
