/*
 * Saves a player into a record, builds a new player from what was stored, and compares the two.
 * The fixture holds one store and one player, and calling launch() again plays the part of
 * restarting the game on the same store. Most tests go through save() and launch(); the last one
 * feeds damaged records straight to readRecord() and checks what writeRecord() gives back.
 */
#include "profile/savedRecord.h"

#include <gmock/gmock.h>

#include <cmath>

#include "frame/data.h"
#include "profile/player.h"
#include "settings.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

using namespace std::string_literals;

// The profile alone, as it is before the scene and the interface exist.
class SavedRecord : public PlatformTest {
protected:
    SavedRecord() { launch(); }

    void launch() {
        // The old player is gone before the settings are loaded and the next one is built, so two
        // players never exist at once.
        player.reset();
        loadSettings();
        player.emplace();
    }
    Record saved() const { return g_storage->load("secrets"); }

    // Declared before the player, so the store is built first and outlives it.
    SaveStore store;
    std::optional<Player> player;
};

TEST_F(SavedRecord, AFirstSaveHoldsEveryKeyWithItsDefault) {
    ASSERT_TRUE(player->save());
    const Record record = saved();
    // 30 plain values, 18 powers, 6 upgrades and 7 slots.
    EXPECT_EQ(record.size(), 61U);
    // The size above catches a missing or an extra key, while this sample pins some of the
    // defaults. An empty slot is the number 0, whereas a filled one holds the name of a power.
    EXPECT_THAT(record, testing::IsSupersetOf(Record{{"version", 1.292},
                                                     {"sessions", 1.0},
                                                     {"maxHealth", 4.0},
                                                     {"musicOn", true},
                                                     {"currentClass", "hero"s},
                                                     {"PUSH", "LOCKED"s},
                                                     {"HEARTS", 0.0},
                                                     {"DARTupgradeLvl", 0.0},
                                                     {"abilitySlot1", 0.0},
                                                     {"traitSlot4", 0.0},
                                                     {"otherGame", 0.0}}));
}

TEST_F(SavedRecord, ALevelIsSavedAsTheStartOfItsBlock) {
    // Blocks are ten levels long and start at 1, 11, 21 and so on: 37 restarts at 31 and 100 at
    // 91, while 0 stays 0. save() leaves the running level alone, so the lower number shows up
    // after the next launch.
    for (const auto& [level, restart] : {std::pair{0, 0}, {1, 1}, {10, 1}, {11, 11}, {20, 11}, {37, 31}, {100, 91}}) {
        player->currentLevel = level;
        player->save();
        EXPECT_EQ(player->currentLevel, level);
        launch();
        EXPECT_EQ(player->currentLevel, restart) << level;
        EXPECT_EQ(player->startLevel, restart) << level;
    }
}

TEST_F(SavedRecord, ASaveWhileAnotherIsUnderWayIsRefusedAndTheBoxKeepsWhatItHad) {
    ASSERT_TRUE(player->save());
    player->xp = 500;
    // Set by hand to act as a save under way. The refused save must not touch the box, which still
    // holds xp 0 until the flag is cleared and save() is called again.
    player->saveBusy = true;
    EXPECT_FALSE(player->save());
    EXPECT_THAT(saved(), testing::IsSupersetOf(Record{{"xp", 0.0}}));

    player->saveBusy = false;
    EXPECT_TRUE(player->save());
    EXPECT_THAT(saved(), testing::IsSupersetOf(Record{{"xp", 500.0}}));
}

TEST_F(SavedRecord, TheSoundSettingsComeBackAtLaunch) {
    g_music = false;
    player->save();
    launch();
    EXPECT_FALSE(g_music);
    // The sound was left on, so this fails if both switches were stored as one.
    EXPECT_TRUE(g_sound);
}

TEST_F(SavedRecord, ADevelopersSwitchesMoveTheStartTheUnlocksAndTheBox) {
    player.reset();
    g_cheatLevelStart = 37;
    g_demoMode = true;
    g_useSSL = false;
    // Built directly instead of through launch(), so that loadSettings() does not run between
    // setting the switches and reading them.
    player.emplace();
    // A start given by the switch is not moved to the start of its block, which would be 31, and
    // it raises maxLevel with it.
    EXPECT_EQ(player->startLevel, 37);
    EXPECT_EQ(player->maxLevel, 37);
    EXPECT_EQ(player->getItem(Power::MAGNET).state, PowerState::UNLOCKED);
    EXPECT_EQ(player->getItem(Power::DART).state, PowerState::UNLOCKED);
    EXPECT_EQ(player->getItem(Power::REGEN).level, 5);

    ASSERT_TRUE(player->save());
    // The save succeeds and yet "secrets" stays empty, so under these switches the record goes
    // elsewhere.
    EXPECT_TRUE(saved().empty());
}

TEST_F(SavedRecord, ADamagedValueIsMendedAndTheRestIsKept) {
    struct Case {
        // What is read, and the part of the result that the case is about; other keys are not
        // compared.
        Record given;
        Record mended;
    };
    // Mending has an order that shows in the levels: 1e12 is first cut to 100 and then moved to
    // its block's start, 91, while a maxLevel of 3 is raised to the 57 reached before that becomes
    // 51. Numbers out of range are not always cut to the nearest limit: sacrifice index 26 becomes
    // 0. In the slots, a DART in places 2 and 3 ends up once, in place 1, and its state follows.
    const Case cases[] = {
        {{{"maxLevel", 150.0}, {"currentLevel", 1e12}}, {{"maxLevel", 100.0}, {"currentLevel", 91.0}}},
        {{{"maxLevel", 3.0}, {"currentLevel", 57.0}}, {{"maxLevel", 57.0}, {"currentLevel", 51.0}}},
        {{{"xp", -5.0}, {"timesDead", NAN}, {"sessions", INFINITY}},
         {{"xp", 0.0}, {"timesDead", 0.0}, {"sessions", 0.0}}},
        {{{"xp", 1e300}}, {{"xp", static_cast<double>(MAX_COUNT)}}},
        {{{"xp", "lots"s}, {"soundOn", 0.0}, {"PUSH", true}}, {{"xp", 0.0}, {"soundOn", true}, {"PUSH", "LOCKED"s}}},
        {{{"attackDamage", 5.0}, {"maxHealth", 0.0}}, {{"attackDamage", 3.0}, {"maxHealth", 4.0}}},
        {{{"HEARTS", 9.0}, {"DARTupgradeLvl", 7.0}}, {{"HEARTS", 6.0}, {"DARTupgradeLvl", 3.0}}},
        {{{"currentClass", "cook"s}, {"MIGHT", "OWNED"s}}, {{"currentClass", "hero"s}, {"MIGHT", "LOCKED"s}}},
        {{{"currentSacrificeIndex", 26.0}, {"sacrificeCompletion", 4.0}},
         {{"currentSacrificeIndex", 0.0}, {"sacrificeCompletion", 1.0}}},
        {{{"notchHider", true}, {"newPowersMask", 5.0}}, {{"notchHider", 1.0}, {"newPowersMask", 4.0}}},
        // Reached powers unlock, and one that was bought early stays bought.
        {{{"maxLevel", 6.0}, {"DART", "INACTIVE"s}}, {{"PUSH", "UNLOCKED"s}, {"DART", "INACTIVE"s}}},
        // Slots: a gap, a duplicate, the wrong kind, no power at all, the fourth, and states that disagree.
        {{{"abilitySlot2", "DART"s}, {"abilitySlot3", "DART"s}},
         {{"abilitySlot1", "DART"s}, {"abilitySlot2", 0.0}, {"DART", "ACTIVE"s}}},
        {{{"abilitySlot1", "MIGHT"s}, {"abilitySlot2", "SPOON"s}, {"traitSlot1", "HEARTS"s}},
         {{"abilitySlot1", 0.0}, {"traitSlot1", 0.0}, {"MIGHT", "LOCKED"s}}},
        {{{"traitSlot2", "MIGHT"s}, {"MIGHT", "ACTIVE"s}, {"traitSlot4", "REGEN"s}, {"REGEN", "ACTIVE"s}},
         {{"traitSlot1", "MIGHT"s}, {"traitSlot2", 0.0}, {"traitSlot4", 0.0}, {"REGEN", "INACTIVE"s}}},
        {{{"traitSlot1", "MIGHT"s}, {"MIGHT", "INACTIVE"s}, {"PUSH", "ACTIVE"s}},
         {{"traitSlot1", 0.0}, {"MIGHT", "INACTIVE"s}, {"PUSH", "INACTIVE"s}}},
    };
    // Taken by value, because the next line adds a key to both records. The intact high score must
    // come through each mending unchanged.
    for (auto [given, mended] : cases) {
        given["highScore"] = mended["highScore"] = 4200.0;
        readRecord(given, *player);
        EXPECT_THAT(writeRecord(*player), testing::IsSupersetOf(mended));
    }
}

}  // namespace
}  // namespace zelkor
