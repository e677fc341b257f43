// The fixture for tests that work the store and the pause panel by touches.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "interface/dialog.h"
#include "interface/powerColumns.h"
#include "interface/uiPauseScreen.h"
#include "interface/uiStoreItem.h"
#include "support/gameTest.h"

namespace zelkor {

class StoreTest : public GameTest {
protected:
    static constexpr double DIALOG_TIME = 350;
    static constexpr double FLIGHT_TIME = 650;

    static PowerItem& item(Power power) { return g_player->getItem(power); }
    static bool isOnHud(Power power) { return g_ui->powers().find(power) != nullptr; }

    // The nodes of this class, at any depth.
    template <class T>
    static std::vector<T*> allWithin(const Group& group) {
        std::vector<T*> found;
        for (int i = 0; i < group.numChildren(); ++i) {
            if (auto* match = dynamic_cast<T*>(&group.child(i))) found.push_back(match);
            if (const Group* below = group.child(i).asGroup()) {
                std::ranges::copy(allWithin<T>(*below), std::back_inserter(found));
            }
        }
        return found;
    }
    // Of the screens in sight: a closed abilities screen lingers for a while.
    static StoreItem* findTile(Power power) {
        for (StoreItem* tile : allWithin<StoreItem>(*g_game)) {
            if (tile->item.name == power && isInSight(*tile)) return tile;
        }
        return nullptr;
    }
    static bool isInSight(const Node& node) {
        for (const Node* at = &node; at; at = at->parent()) {
            if (!at->isShown()) return false;
        }
        return true;
    }

    // Each of these waits for the dialog that it opens or closes.
    void press(std::string_view what) {
        game->press(what);
        wait(DIALOG_TIME);
    }
    void press(int frame) { press(buttonImage(frame)); }
    void tap(const Node& node) {
        game->tap(node.localToContent({}));
        wait(DIALOG_TIME);
    }
    static std::string buttonImage(int frame) { return fmt::format("UI/buttonSheet.png#{}", frame); }

    void togglePause() { press("UI/pauseButton.png"); }
    void pauseRun(const Record& saved, const std::string& device = "android") {
        launch(saved, {.device = device});
        startRun();
        ASSERT_TRUE(waitUntil([] { return g_ui->canPause(); }));
        wait(600);  // the HUD slides in
        togglePause();
        ASSERT_TRUE(g_game->isPaused());
    }

    // Drags the list by a finger that rests before it lifts.
    void scrollBy(double distance) {
        const Vec2 start = g_ui->pauseMenu->center();
        game->touch(TouchPhase::BEGAN, 1, start);
        game->touch(TouchPhase::MOVED, 1, start + Vec2{10, 0});
        game->touch(TouchPhase::MOVED, 1, start + Vec2{10, distance});
        wait(250);
        game->touch(TouchPhase::ENDED, 1, start + Vec2{10, distance});
        wait(400);
    }

    void select(Power power) {
        const StoreItem* tile = findTile(power);
        ASSERT_NE(tile, nullptr);
        if (g_ui->pauseMenu && tile->isWithin(*g_ui->pauseMenu)) {
            const double distance = g_ui->pauseMenu->center().y - tile->localToContent({}).y;
            if (std::abs(distance) > 80) scrollBy(distance);
        }
        tap(*tile);
    }

    void buy(Power power) {
        select(power);
        press(ButtonFrame::BUY);
        press(ButtonFrame::CHECK);
        wait(FLIGHT_TIME);
    }
};

}  // namespace zelkor
