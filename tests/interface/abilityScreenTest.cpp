/*
 * Plays the ability screen of the pause menu inside a running game: powers are bought, unlocked
 * early, upgraded, equipped, pushed out and refunded by pressing the buttons a player would. A
 * test pauses a run that starts from a given saved record, selects a tile, presses a button and
 * confirms in a dialog. What was bought then flies to its place, so the tests wait FLIGHT_TIME
 * before they look at the HUD. Several relaunch the game at the end to see what was saved.
 */
#include "frame/clock.h"
#include "frame/moreMath.h"
#include "interface/powerButton.h"
#include "interface/uiAbilityScreen.h"
#include "support/storeTest.h"

namespace zelkor {
namespace {

using enum Power;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using AbilityScreenTest = StoreTest;

// A saved record in which PUSH is bought and sits in the first ability slot, so it is on the HUD
// from the start; xp is the power left to spend.
Record withPush(double xp) {
    return {{"maxLevel", 30.0}, {"xp", xp}, {"PUSH", "ACTIVE"}, {"abilitySlot1", "PUSH"}};
}

TEST_F(AbilityScreenTest, BuysAndUpgradesOnceForADoubleClick) {
    pauseRun({{"maxLevel", 6.0}, {"xp", 20'000.0}});
    const auto confirmTwice = [this] {
        game->press(buttonImage(ButtonFrame::CHECK));
        // No time passes between the two presses, so the second comes before the purchase has
        // landed and must not be charged again.
        game->press(buttonImage(ButtonFrame::CHECK));
        wait(FLIGHT_TIME);
    };
    select(PUSH);
    press(ButtonFrame::BUY);
    confirmTwice();
    // 20000 - 5000: charged once.
    EXPECT_EQ(g_player->xp, 15'000);
    ASSERT_TRUE(isOnHud(PUSH));
    // A newly bought ability can be used at once, unlike one that is put back after being taken
    // off.
    EXPECT_FALSE(g_ui->powers().find(PUSH)->isRecharging());

    press(ButtonFrame::UPGRADE);
    EXPECT_THAT(game->texts(), Contains(EndsWith("LVL: 0/3\nCOST: 1200 @")));
    confirmTwice();
    EXPECT_TRUE(game->shows("1/3"));

    game->relaunch();
    game->waitForScene();
    // 15000 - 1200: the upgrade, too, was charged once and saved.
    EXPECT_EQ(g_player->xp, 13'800);
    EXPECT_EQ(item(PUSH).upgrade, 1);
    EXPECT_THAT(g_player->abilitySlots, ElementsAre(&item(PUSH)));
}

TEST_F(AbilityScreenTest, UnlocksEarlyForDoubleThePriceOrSaysThatPowerIsShort) {
    pauseRun({{"xp", 10'000.0}});
    // The early unlock costs 10000, all the power there is. PUSH takes it, and FREEZE finds
    // nothing left and ends in the refusal.
    for (const Power power : {PUSH, FREEZE}) {
        select(power);
        press(ButtonFrame::UNLOCK);
        EXPECT_THAT(game->texts(), Contains(EndsWith("Unlocks Level 6\nUnlock COST: 10000 @")));
        press(ButtonFrame::CHECK);
        wait(FLIGHT_TIME);
    }
    EXPECT_EQ(g_player->xp, 0);
    EXPECT_TRUE(isOnHud(PUSH));
    EXPECT_EQ(item(FREEZE).state, PowerState::LOCKED);
    EXPECT_EQ(g_dialog->title(), "Not enough power");

    // Closing the refusal must clear the busy flag and give the focus back to the pause menu, or
    // the menu would stay shut out.
    press(ButtonFrame::CHECK);
    EXPECT_FALSE(g_ui->busy);
    EXPECT_EQ(g_ui->currentFocus, g_ui->pauseMenu.get());
}

// The plate of a face is 58 of its 64 units wide.
TEST_F(AbilityScreenTest, TheLevelOfALockedPowerStaysOnItsFace) {
    // (64 - 58) / 2 = 3 units are left on each side of the plate.
    constexpr double PLATE_INSET = 3.0 / 64;

    pauseRun({});
    int captions = 0;
    for (StoreItem* tile : allWithin<StoreItem>(*g_ui->pauseMenu)) {
        if (tile->item.state != PowerState::LOCKED) continue;
        // The first button within a tile is the one whose face carries the caption.
        const Box face = allWithin<Button>(*tile).front()->face().contentBounds();
        const double inset = PLATE_INSET * face.width();
        for (const BMText* text : allWithin<BMText>(*tile)) {
            if (!text->text().starts_with("lvl ")) continue;
            ++captions;
            const Box caption = text->contentBounds();
            EXPECT_GE(caption.left, face.left + inset) << text->text();
            EXPECT_LE(caption.right, face.right - inset) << text->text();
        }
    }
    // Keeps the test from passing because no caption was found to measure.
    EXPECT_GE(captions, 6);
}

TEST_F(AbilityScreenTest, AReequippedAbilityMustRecharge) {
    pauseRun(withPush(0));
    // Tapping an ability on the HUD while the game is paused takes it off but keeps it owned.
    tap(*g_ui->powers().find(PUSH));
    EXPECT_EQ(item(PUSH).state, PowerState::INACTIVE);
    EXPECT_FALSE(isOnHud(PUSH));

    select(PUSH);
    press(ButtonFrame::PLUS);
    wait(FLIGHT_TIME);
    ASSERT_TRUE(isOnHud(PUSH));
    // Taking an ability off and putting it back must not yield one that is ready.
    EXPECT_TRUE(g_ui->powers().find(PUSH)->isRecharging());

    tap(*g_ui->powers().find(PUSH));
    game->relaunch();
    game->waitForScene();
    EXPECT_EQ(item(PUSH).state, PowerState::INACTIVE);
}

TEST_F(AbilityScreenTest, AFourthAbilityPushesTheFirstOut) {
    pauseRun(withPush(20'000));
    // PUSH holds the first of three slots, FREEZE and INFERNO take the others, and BUBBLE finds
    // none free. PUSH gives way and stays owned, but inactive.
    for (const Power power : {FREEZE, INFERNO, BUBBLE}) buy(power);
    EXPECT_EQ(item(PUSH).state, PowerState::INACTIVE);
    EXPECT_FALSE(isOnHud(PUSH));
    EXPECT_EQ(g_ui->powers().count(PowerType::ABILITY), 3);
    EXPECT_THAT(allWithin<Image>(*findTile(PUSH)),
                Contains(testing::Property(&Image::path, "UI/buttonFilterGray.png")));
}

TEST_F(AbilityScreenTest, APurchaseArrivesOnceWhateverOvertakesItsFlight) {
    for (const bool isNewRun : {false, true}) {
        for (const Power power : {PUSH, HEARTS}) {
            pauseRun({{"maxLevel", 16.0}, {"xp", 5000.0}});
            select(power);
            press(ButtonFrame::BUY);
            press(ButtonFrame::CHECK);
            // Closes the menu while the purchase is still in flight, so its tile is gone before
            // the flight ends.
            game->press("UI/pauseButton.png");
            ASSERT_EQ(findTile(power), nullptr);
            // Half of the rounds go further and replace the whole run under the flight.
            if (isNewRun) game->start({.level = 1});
            wait(FLIGHT_TIME);
            // Exactly one: the purchase must be neither lost with the tile nor delivered twice. A
            // heart shows as one more point of health, 5 instead of 4.
            EXPECT_EQ(g_ui->powers().count(PowerType::ABILITY), power == PUSH ? 1 : 0);
            EXPECT_EQ(g_hero->maxHealth, power == HEARTS ? 5 : 4);
        }
    }
}

TEST_F(AbilityScreenTest, ABoughtHeartFliesToTheSlotThatItFills) {
    constexpr double SLOT_SPACING = 18;

    pauseRun({{"maxLevel", 16.0}, {"xp", 5000.0}});
    select(HEARTS);
    press(ButtonFrame::BUY);
    game->press(buttonImage(ButtonFrame::CHECK));
    // Stops 70 ms before the landing, while the flying icon still exists.
    wait(FLIGHT_TIME - 70);
    // The icon flies beside the interface, as a child of the same parent, so it is looked for
    // there and not in the menu.
    const Group& top = *g_ui->parent();
    std::vector<const Image*> icons;
    for (int i = 0; i < top.numChildren(); ++i) {
        const auto* icon = dynamic_cast<const Image*>(&top.child(i));
        if (icon && icon->path() == "UI/buttonHeart.png") icons.push_back(icon);
    }
    ASSERT_EQ(icons.size(), 1U);
    const Vec2 slot = g_ui->heartPosition(g_player->getMaxHealth());
    // Closer than half the spacing means nearer to this slot than to its neighbours.
    EXPECT_LT(lengthBetween(icons[0]->position(), slot), SLOT_SPACING / 2);
}

TEST_F(AbilityScreenTest, RebuildRefundsAndLeavesThePanelInCharge) {
    pauseRun(withPush(2000));
    buy(HEARTS);
    scrollBy(300);
    press("Rebuild 2000 @");
    EXPECT_TRUE(game->shows("Refund 5000 power to rebuild your character"));
    press(ButtonFrame::CHECK);
    EXPECT_FALSE(isOnHud(PUSH));
    EXPECT_FALSE(findTile(HEARTS)->isSelected());
    EXPECT_EQ(g_hero->maxHealth, 4);

    // Everything has been refunded, so the same button must now refuse.
    press("Rebuild 2000 @");
    EXPECT_TRUE(game->shows("Cannot rebuild character"));
    press(ButtonFrame::CHECK);
    // Two dialogs have come and gone; lifting the pause shows that neither kept hold of the menu.
    togglePause();
    EXPECT_EQ(g_game->state, GameState::PLAY);

    game->relaunch();
    game->waitForScene();
    EXPECT_EQ(g_player->xp, 5000);
    EXPECT_EQ(item(PUSH).state, PowerState::UNLOCKED);
}

TEST_F(AbilityScreenTest, AClosedScreenLingersUnseenForTwoSecondsAndSharesNothingWithTheNext) {
    pauseRun(withPush(0));
    select(PUSH);
    // The pointer stays usable after the menu is closed because the old screen lives on for two
    // seconds, and it is last read well within them.
    const StoreItem* closed = findTile(PUSH);
    ASSERT_TRUE(closed && closed->isSelected());
    game->press("UI/pauseButton.png");
    const double closedAt = g_time;
    wait(DIALOG_TIME);
    togglePause();
    // The old screen and the new one are both in the menu here, so findTile() must find the tile
    // of the new one.
    EXPECT_EQ(allWithin<AbilityScreen>(*g_ui->pauseMenu).size(), 2U);
    EXPECT_FALSE(closed->isSelected());
    ASSERT_NE(findTile(PUSH), closed);
    EXPECT_FALSE(findTile(PUSH)->isSelected());

    tap(*g_ui->powers().find(PUSH));
    EXPECT_EQ(item(PUSH).state, PowerState::INACTIVE);
    // Waits just the rest of the time, whatever the steps above have used, to arrive 1900 ms after
    // the closing. The 200 ms below then pass the two seconds.
    wait(closedAt + 1900 - g_time);
    EXPECT_EQ(allWithin<AbilityScreen>(*g_ui->pauseMenu).size(), 2U);
    wait(200);
    EXPECT_EQ(allWithin<AbilityScreen>(*g_ui->pauseMenu).size(), 1U);
}

TEST_F(AbilityScreenTest, ADragScrollsWithoutSelectingAndATapClearsTheNewMark) {
    // 128 is bit 7 alone, the mark of one new power; selecting INFERNO below clears it.
    pauseRun({{"maxLevel", 25.0}, {"newPowersMask", 128.0}});
    EXPECT_EQ(allWithin<PointerArrow>(*g_ui->pauseMenu).size(), 1U);
    const StoreItem& push = *findTile(PUSH);
    const Vec2 start = push.localToContent({});
    game->touch(TouchPhase::BEGAN, 1, start);
    // The finger moves up in two steps, as a real drag reports itself more than once.
    for (const int rise : {10, 30}) game->touch(TouchPhase::MOVED, 1, start - Vec2{0, rise});
    game->touch(TouchPhase::ENDED, 1, start - Vec2{0, 30});
    wait(2500);
    // The content followed the finger, so the tile is higher, and the drag also did away with the
    // arrow.
    EXPECT_LT(push.localToContent({}).y, start.y);
    EXPECT_FALSE(push.isSelected());
    EXPECT_TRUE(allWithin<PointerArrow>(*g_ui->pauseMenu).empty());

    EXPECT_TRUE(game->shows("!"));
    select(INFERNO);
    EXPECT_FALSE(game->shows("!"));
    EXPECT_EQ(g_player->newPowersMask, 0);
}

}  // namespace
}  // namespace zelkor
