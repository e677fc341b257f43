/*
 * Offers newly unlocked powers in a popup and gives play back when it closes. The interface is
 * held busy while the popup fades in; startTakingTaps() then pauses the game and lets taps
 * through. A purchase or the check button leads to close(), which resumes play, or at
 * GUIDANCE_LEVEL first opens a dialog about the abilities screen and leaves the game paused until
 * that is answered.
 */
#include "interface/uiGrowInPower.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "arena/game.h"
#include "combat/hero.h"
#include "interface/dialog.h"
#include "interface/ui.h"
#include "interface/uiStoreItem.h"
#include "platform/display/stage.h"
#include "profile/player.h"

namespace zelkor {
namespace {

// The last milestone of a first user, who is then shown the way to the abilities screen.
constexpr int GUIDANCE_LEVEL = 16;

void resumePlay() {
    g_ui->busy = false;
    g_game->pause(false);
}

void pointAtAbilitiesScreen() {
    g_ui->explainAbiltiesScreen = true;

    Button& pause = g_ui->pauseButton();
    const Vec2 beside{2.1 * pause.contentWidth(), 1.9 * pause.contentHeight()};
    // An arrow that is already there goes first, or the pointer to it would be lost and two would
    // show.
    removeIfPresent(pause.arrow);
    pause.arrow = &addYellowArrow(pause, {.position = beside, .rotation = -45, .period = 0.75, .scale = 2});

    const auto carryOn = [] {
        g_dialog->close();
        resumePlay();
    };
    g_dialog->show("ABILITIES", "Buy, Upgrade and Change your Abilities at any time by hitting the pause button",
                   {.buttons = {{.onComplete = carryOn}}});
}

class GrowInPower final : public Panel, private StoreContainer {
public:
    GrowInPower(int powerGained, const std::vector<PowerItem*>& powers) {
        // A first user is led to a purchase, unless that would be a dead end.
        const bool mustBuy = level_ <= Player::firstUserMaxLevel &&
                             std::ranges::any_of(powers, [](const PowerItem* power) { return canBuy(*power); });

        setPosition(screen().contentCenter() - Vec2{0, 100});
        addTexts(powerGained, powers);
        addTiles(powers, mustBuy);
        // Without this button a purchase is the popup's own way to close, which is why mustBuy
        // asks for a power that can be bought.
        if (!mustBuy) addCheckButton();

        g_ui->currentFocus = this;
        g_ui->busy = true;
        alpha = 0;
        // The fade is over after 1800 + 600 = 2400 ms, shortly before taps are taken at 2500.
        tween({.time = 600, .delay = 1800, .alpha = 1});
        after(2500, [this] { startTakingTaps(); });
    }

private:
    // Lines are centred at -13, 5, 23 and so on, 18 apart, and a line that is left out leaves no
    // gap. The list must not be empty, and the hint at the end goes by the type of the first power
    // alone.
    void addTexts(int powerGained, const std::vector<PowerItem*>& powers) {
        double middle = -13;
        const auto addLine = [&](const std::string& text, const BMFont* font = nullptr) {
            add<BMText>(text, font).place(Anchor::CENTER, {0, middle});
            middle += 18;
        };
        addLine("Your sword has grown in power!", g_headerFont);
        if (powerGained > 0) addLine(fmt::format("You Gain {} power", powerGained));
        addLine(powers.size() > 1 ? "2 powers have unlocked" : "1 power has unlocked");
        if (powers[0]->type == PowerType::TRAIT) addLine("Passive abilities trigger automatically");
        if (powers[0]->type == PowerType::ABILITY) addLine("Active abilties need to be manually triggered");
    }

    void addTiles(const std::vector<PowerItem*>& powers, bool withArrows) {
        constexpr double SPACING = 160;

        // Two tiles stand at -80 and 80, a single one at 0.
        Vec2 spot{powers.size() > 1 ? -SPACING / 2 : 0, 100};
        for (PowerItem* power : powers) {
            StoreItem& tile = createStoreItem(*this, *power, *this, TileStyle::COMPACT);
            tile.setPosition(spot);
            if (withArrows) tile.arrow = &addYellowArrow(tile, {.position = {0, 0.84 * tile.height()}});
            tiles_.push_back(&tile);
            spot.x += SPACING;
        }
    }

    void addCheckButton() {
        add<Button>(ButtonFrame::CHECK, ButtonOptions{.position = {0, 210}, .onRelease = [this] { close(); }})
            .setScale(0.8);
    }

    void startTakingTaps() {
        alpha = 1;
        // The pause comes before busy is lifted. Until then busy is what makes UI::canPause()
        // refuse the player's own pause.
        g_game->pause(true, false);
        g_ui->busy = false;
    }

    bool itemPurchased() override {
        // The popup stays for another 800 ms, in which no second tile may be bought.
        for (StoreItem* tile : tiles_) tile->disable();
        tween({.time = 400, .delay = 400, .alpha = 0, .onComplete = [this] { close(); }});
        return true;
    }

    void close() {
        // This has to come before pointAtAbilitiesScreen(), which opens a dialog of its own that
        // must stay.
        g_dialog->close();
        g_ui->currentFocus = nullptr;
        remove();
        if (Hero* hero = liveHero()) hero->setIdleFacing();
        if (level_ == GUIDANCE_LEVEL) {
            pointAtAbilitiesScreen();
        } else {
            resumePlay();
        }
    }

    // Read as the popup opens, and set before the constructor's body, which needs it for mustBuy.
    const int level_ = g_player->currentLevel;
    std::vector<StoreItem*> tiles_;
};

}  // namespace

// `second` may be null. `first` is a reference, so the list has at least the one entry that
// addTexts() reads.
Panel& createGrowInPower(int powerGained, PowerItem& first, PowerItem* second) {
    std::vector<PowerItem*> powers{&first};
    if (second) powers.push_back(second);
    return g_ui->add<GrowInPower>(powerGained, powers);
}

}  // namespace zelkor
