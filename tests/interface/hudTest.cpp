// The HUD's meters, power buttons, hints and layout.

#include <fmt/core.h>

#include "core.h"
#include "interface/powerButton.h"
#include "interface/powerColumns.h"
#include "interface/powerLabel.h"
#include "interface/statsMeter.h"
#include "platform/display/stage.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using enum Power;

class HudTest : public GameTest {
protected:
    // Hands back the button itself, so that a test can follow its position and its recharging
    // later on.
    static PowerButton& equip(Power name) { return g_ui->powers().addItem(g_player->getItem(name), false); }
};

// One letter for each visible icon, from the first slot on: h for a heart and b for a black one.
std::string iconsOf(const StatsMeter& meter) {
    std::string icons;
    for (int i = 0; i < meter.numChildren(); ++i) {
        // The cast is to a reference, so a child that is no Image throws instead of being skipped.
        const auto& icon = dynamic_cast<const Image&>(meter.child(i));
        if (icon.isVisible) icons += icon.path() == "UI/heart.png" ? 'h' : 'b';
    }
    return icons;
}

// The hearts meter and the shields meter, which stand first in the HUD.
std::vector<const StatsMeter*> hudMeters(const Group& group) {
    std::vector<const StatsMeter*> found;
    for (int i = 0; i < group.numChildren(); ++i) {
        const Node& node = group.child(i);
        // A meter is taken whole and not searched further. Other groups are walked depth first,
        // which keeps the order of the children, so the caller may take the first find as hearts
        // and the second as shields.
        if (const auto* meter = dynamic_cast<const StatsMeter*>(&node)) {
            found.push_back(meter);
        } else if (const Group* inner = node.asGroup()) {
            for (const StatsMeter* deeper : hudMeters(*inner)) found.push_back(deeper);
        }
    }
    return found;
}

// Of the icons that show.
Box rowOf(const StatsMeter& meter) {
    std::optional<Box> row;
    for (int i = 0; i < meter.numChildren(); ++i) {
        // Hidden icons would widen the row. With icons shown at 10 to 20 and at 20 to 30 the box
        // runs from 10 to 30, however many hidden ones follow.
        if (!meter.child(i).isShown()) continue;
        const Box icon = meter.child(i).contentBounds();
        row = row ? Box{std::min(row->left, icon.left), std::min(row->top, icon.top), std::max(row->right, icon.right),
                        std::max(row->bottom, icon.bottom)}
                  : icon;
    }
    // Without a shown icon there is no row, and the empty box tells nothing about a position.
    return row.value_or(Box{});
}

TEST_F(HudTest, AHeartThatComesBackWhileItVanishesStays) {
    launch();
    auto& meter = g_stage->add<StatsMeter>("UI/heart.png", "UI/heartBlack.png", 12);
    meter.show(3, 3);
    // Two hearts start to vanish here, and the second is called back before it is gone. The wait
    // of 600 then lets the old vanishing run out, which must not take the restored heart with it.
    meter.show(1, 3);
    wait(100);
    meter.show(2, 3);
    wait(600);
    // Each of the three places holds a black icon followed by its heart. With two hearts left the
    // third place shows its black icon alone, hence b h, b h, b.
    EXPECT_EQ(iconsOf(meter), "bhbhb");
}

TEST_F(HudTest, ABossThatFollowsAnotherKeepsItsBar) {
    startRun();
    g_ui->createBossHealth("First", 5);
    g_ui->removeBossHealth();
    // The second bar is made while the first is still being removed. After 700 that removal is
    // over, and it must have taken only its own bar.
    g_ui->createBossHealth("Second", 20);
    wait(700);
    EXPECT_FALSE(game->shows("First"));
    EXPECT_TRUE(game->shows("Second"));
    g_ui->removeBossHealth();
    wait(700);
    EXPECT_FALSE(game->shows("Second"));
}

TEST_F(HudTest, AnAbilityFiresOnlyPastItsGatesAndRechargesOnTheGameClock) {
    startRun();
    const PowerButton& push = equip(PUSH);
    g_ui->busy = true;
    // Three presses that must do nothing: the slot's key while the interface is busy, a controller
    // button while the game is paused, and the key of the second slot, which is empty.
    game->key("1");
    g_ui->busy = false;
    g_game->pause(true);
    game->key("buttonB");
    g_game->pause(false);
    game->key("2");
    EXPECT_FALSE(push.isRecharging());

    game->key("1");
    // The game clock stands still while the interface is busy, so this 1000 does not count towards
    // the cooldown. The button still recharges 100 before its end, and is ready 100 after it.
    g_ui->busy = true;
    wait(1000);
    g_ui->busy = false;
    wait(g_player->getItemCooldown(PUSH) - 100);
    EXPECT_TRUE(push.isRecharging());
    wait(200);
    EXPECT_FALSE(push.isRecharging());
    // A tap goes the same way as a key and starts the next recharge.
    game->tap(push.position());
    EXPECT_TRUE(push.isRecharging());
}

TEST_F(HudTest, TheHerosTraitsFollowTheIconsWhichCloseRanks) {
    startRun();
    // The slot's place is copied, while the second button is kept by reference, so that its later
    // position can be compared with it.
    const Vec2 firstSlot = equip(MIGHT).position();
    const PowerButton& second = equip(MAGNET);
    EXPECT_THAT(g_hero->traits, testing::UnorderedElementsAre(MIGHT, MAGNET));

    // Slots count from 1. The third is empty, so removing it changes nothing; removing the first
    // takes MIGHT away, and MAGNET slides into its place during the wait.
    g_ui->removeTrait(3);
    g_ui->removeTrait(1);
    wait(250);
    EXPECT_THAT(g_hero->traits, testing::ElementsAre(MAGNET));
    EXPECT_EQ(second.position(), firstSlot);
}

TEST_F(HudTest, ARebuildEmptiesTheSlotsAndKeepsTheScoreAndTheBossBar) {
    startRun();
    equip(MIGHT);
    g_player->addScore(170);
    g_ui->createBossHealth("Boss", 5);
    // The rebuild must clear the traits along with the icons, or the hero would keep a power that
    // has no button.
    g_ui->showRebuild();
    wait(700);
    EXPECT_TRUE(g_hero->traits.empty());
    // The score is compared with g_score rather than with 170, so the test holds whatever else
    // adds to it.
    EXPECT_THAT(game->texts(), testing::IsSupersetOf({std::to_string(g_score), std::string("Boss")}));
}

TEST_F(HudTest, TheMoveHintShowsOnceToANewPlayerUntilTheHeroIsSteered) {
    launch();
    const auto showsHint = [this] { return std::ranges::count(game->texts(), "Move with Joystick") > 0; };
    // The hint comes in its own time, hence the long limit. A single press of a steering key is
    // enough to send it away.
    ASSERT_TRUE(waitUntil(showsHint, 30'000));
    game->key("a");
    wait(500);
    EXPECT_FALSE(showsHint());
}

TEST_F(HudTest, TheControlsKeepClearOfTheNotchWhicheverWayThePhoneIsHeld) {
    using enum Orientation;
    struct Case {
        NotchHider hider;
        Orientation orientation;
        double left, right;
        bool coversLeft, coversRight;
    };
    launch({}, {.device = "iphone-notch"});
    const double edge = g_edgeUIOffsetX;
    // The side of the notch needs 22 more than the plain edge. Turning the phone moves that larger
    // margin to the other side, and BOTH gives it to the two sides alike.
    const double notch = edge + 22;
    for (const Case& each : {Case{NotchHider::OFF, LANDSCAPE_RIGHT, notch, edge, false, false},
                             {NotchHider::ON, LANDSCAPE_LEFT, edge, notch, false, true},
                             {NotchHider::BOTH, LANDSCAPE_RIGHT, notch, notch, true, true}}) {
        // Set before the turn, so that the layout made for the new orientation already sees it.
        g_player->notchHider = each.hider;
        game->send(each.orientation);
        EXPECT_NEAR(g_ui->pauseButton().x - 19, screen().bounds.left + each.left, 1e-6);
        EXPECT_NEAR(g_ui->attackButton().x + 40, screen().bounds.right - each.right, 1e-6);
        EXPECT_EQ(g_notchBezel[0]->isVisible, each.coversLeft);
        EXPECT_EQ(g_notchBezel[1]->isVisible, each.coversRight);
    }
}

// Four hearts stand at full size on every screen; a full row shrinks where it must, and keeps clear of a large sum of
// power all the same.
TEST_F(HudTest, TheMetersShrinkOnlyAsFarAsTheRowsShownNeedToKeepClearOfThePowerLabel) {
    struct Case {
        int hearts, shields;
        bool isFullSize;
    };
    for (const char* device : {"android", "iphone-notch", "ipad"}) {
        // Such a large sum makes the power label wide, which leaves the meters the least room.
        launch({{"xp", 99999.0}}, {.device = device});
        startRun();
        wait(600);  // while the edges slide in
        const auto meters = hudMeters(*g_ui);
        ASSERT_GE(meters.size(), 2u);
        const StatsMeter& hearts = *meters[0];
        const StatsMeter& shields = *meters[1];
        const bool isWide = std::string_view(device) != "ipad";
        // The order matters: a short row follows a full one, so on the ipad the meters must also
        // grow back to full size, not just shrink. There 12 hearts force a smaller scale, while 4
        // hearts with 10 shields do not.
        for (const Case& each : {Case{4, 0, true}, {12, 0, isWide}, {4, 10, true}, {12, 10, isWide}, {4, 4, true}}) {
            g_ui->showHearts(each.hearts, each.hearts, false);
            g_ui->showShields(each.shields, each.shields, false);
            const std::string what = fmt::format("{} with {} hearts and {} shields", device, each.hearts, each.shields);
            EXPECT_EQ(hearts.xScale == 1, each.isFullSize) << what;
            // The two meters share one scale, even when only one of them is too long.
            EXPECT_EQ(shields.xScale, hearts.xScale) << what;
            const double label = g_ui->powerLabel->contentBounds().right;
            EXPECT_GT(rowOf(hearts).left, label) << what;
            // With no shields there is no row to measure, and the empty box would fail the
            // comparison.
            if (each.shields > 0) {
                EXPECT_GT(rowOf(shields).left, label) << what;
            }
        }
    }
}

}  // namespace
}  // namespace zelkor
