/*
 * Chooses the picture of a power and flies it from the store to the HUD. flyToHud() works out the
 * landing place at the start, moves an icon there, and hands the power to the HUD when the time is
 * up. Because the game may change during the flight, deliver() looks at the hero, the profile and
 * the HUD afresh and does not rely on what held at take-off.
 */
#include "interface/uiStoreIcon.h"

#include "combat/hero.h"
#include "interface/menuSounds.h"
#include "interface/moveStick.h"
#include "interface/powerButton.h"
#include "interface/powerColumns.h"
#include "interface/ui.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr double DEFAULT_ICON_SCALE = 0.8;
constexpr double FLIGHT_TIME = 600;

// The numbers are frames of a stat's sheet, counted from 1. LOCKED doubles as the number of frames
// in iconOf(), so it must stay the last.
enum StatFrame { MAXED = 1, BUYABLE, LOCKED };

StatFrame statFrame(PowerState state) {
    if (state == PowerState::ACTIVE) return MAXED;
    // UNLOCKED and INACTIVE share the buyable picture.
    return state == PowerState::LOCKED ? LOCKED : BUYABLE;
}

struct Landing {
    Vec2 position;
    double scale = 1;
};

Landing landingOf(const PowerItem& item) {
    constexpr double METER_SCALE = 0.25;

    switch (item.name) {
        // In the slot that the new maximum fills: the one before it holds a point already, which the icon would cover.
        case Power::HEARTS: return {g_ui->heartPosition(g_player->getMaxHealth()), METER_SCALE};
        case Power::SHIELDS: return {g_ui->shieldPosition(g_player->getMaxShields()), METER_SCALE};
        case Power::ATTACK: return {g_ui->attackButton().position()};
        case Power::MOVEMENT: return {g_ui->moveStick().restPosition()};
        default: break;
    }
    const PowerColumns& columns = g_ui->powers();
    // The next free slot, as the power is not on the HUD until it lands: with three of its type
    // there, the icon heads for slot 4.
    return {columns.slotPosition(item.type, columns.count(item.type) + 1),
            item.type == PowerType::TRAIT ? PowerButton::TRAIT_SCALE : 1};
}

// A new run or a rebuild may have overtaken the flight, so only what is still missing is handed over.
void deliver(PowerItem& item, bool startCharging) {
    const int hearts = g_player->getMaxHealth();
    const int shields = g_player->getMaxShields();
    switch (item.name) {
        case Power::HEARTS:
            // The hero is raised only if behind the profile, so a hero created during the flight
            // with the new maximum is not raised twice. With no hero, just the meter is refreshed.
            if (g_hero && g_hero->maxHealth < hearts) g_hero->increaseHealth();
            return g_ui->showHearts(hearts, hearts);
        case Power::SHIELDS:
            if (g_hero && g_hero->maxShields >= shields) return;
            if (g_hero) g_hero->increaseShields();
            return g_ui->showShields(shields, shields);
        case Power::ATTACK: return g_ui->loadAttackButton();
        case Power::MOVEMENT: return g_ui->loadMoveStick();
        default:
            // A power may be set aside in mid-flight, or a rebuilt HUD may show it already; in
            // either case nothing is added.
            if (item.state == PowerState::ACTIVE && !g_ui->powers().find(item.name)) g_ui->addItem(item, startCharging);
    }
}

}  // namespace

PowerIcon iconOf(const PowerItem& item, PowerState state) {
    const double scale = item.scale > 0 ? item.scale : DEFAULT_ICON_SCALE;
    if (item.type != PowerType::STAT) return {buttonSheet(), item.imageIndex, scale};
    const Vec2 cell{item.imageSize, item.imageSize};
    // The sheet is a grid of two by two cells, of which three are used: a 64 pixel cell means a
    // sheet of 128 by 128.
    return {Sheet(item.image, cell, LOCKED, cell * 2), statFrame(state), scale};
}

Node& flyToHud(PowerItem& item, Vec2 start, bool startCharging) {
    const PowerIcon look = iconOf(item, PowerState::ACTIVE);
    // The icon is a child of the HUD's parent and not of the store, so closing the store does not
    // take it away.
    Image& icon = g_ui->parent()->add<Image>(look.sheet, look.frame);
    icon.filter = Filter::LINEAR;
    icon.setPosition(start);
    icon.setScale(look.scale);

    const Landing landing = landingOf(item);
    icon.tween({.time = FLIGHT_TIME, .x = landing.position.x, .y = landing.position.y, .scale = landing.scale});
    // By a timer, which a pause does not hold up.
    icon.after(FLIGHT_TIME, [&icon, &item, startCharging] {
        icon.remove();
        deliver(item, startCharging);
    });
    playMenuSound("Sound/fireballLong.mp3");
    return icon;
}

}  // namespace zelkor
