// The tile's look, its selection and its option buttons.
#include "interface/uiStoreItem.h"

#include <fmt/core.h>

#include "frame/text.h"
#include "interface/ui.h"
#include "interface/uiStoreIcon.h"
#include "profile/player.h"

namespace zelkor {
namespace {

// The tops of the texts, from the centre of the icon.
constexpr double NAME_Y = -45;
// How far a stat's name moves up to make room for its amount: the name goes to -59 and the amount
// takes -45.
constexpr double LINE_HEIGHT = 14;
constexpr double FOOT_Y = 18;

// Signs for the side of an option button: multiplied by the distance, they give -48 and 48 on a
// full tile, -24 and 24 on a compact one.
constexpr double LEFT = -1, RIGHT = 1;

Button& addFace(Group& tile, const PowerItem& item, ButtonOptions options) {
    const PowerIcon icon = iconOf(item, item.state);
    Button& face = tile.add<Button>(icon.sheet, icon.frame, std::move(options));
    face.setScale(icon.scale);
    return face;
}

}  // namespace

StoreItem::StoreItem(PowerItem& power, StoreContainer& container, TileStyle style)
    : item(power),
      container_(container),
      style_(style),
      button_(addFace(*this, item, {.scrollView = container.scrollView(), .onRelease = [this] { buttonSelect(); }})),
      marks_(add<Group>()) {
    // Only a full tile shows the mark of a new power. The mark hangs on the tile itself and not in
    // marks_, so update() does not wipe it.
    if (style == TileStyle::FULL && item.isNew) markAsNew();
    update();
}

bool StoreItem::isEnabled() const {
    return button_.bEnable && item.state != PowerState::LOCKED;
}

void StoreItem::disable() {
    // Kept as a flag because update() works out bEnable from scratch, and would otherwise switch
    // the button on again.
    isDisabled_ = true;
    removeIfPresent(arrow);
    deselect();
    update();
}

// Rebuilds what depends on the item's state, so it can be called again after any change. marks_
// has to be emptied first, since updateFace() and updateTexts() both add to it.
void StoreItem::update() {
    constexpr double LOCKED_ALPHA = 0.6;

    // An active item that takes no slot can be neither set aside nor bought again, so its button
    // is switched off.
    const bool isSoldOut = item.state == PowerState::ACTIVE && !item.takesSlot();
    button_.bEnable = !isDisabled_ && !isSoldOut;
    alpha = item.state == PowerState::LOCKED ? LOCKED_ALPHA : 1;
    marks_.removeChildren();
    updateFace();
    updateTexts();
}

void StoreItem::updateFace() {
    button_.setDefault(iconOf(item, item.state).frame);
    // The filter is a child of the button and not of marks_, so emptying marks_ does not remove
    // it.
    removeIfPresent(filter_);
    const bool isActive = item.state == PowerState::ACTIVE;
    if (item.type == PowerType::BOOST) {
        if (isActive) marks_.add<Image>("UI/checkMark.png").setScale(0.75);
    } else if (item.takesSlot() && !isActive) {
        // Blue marks a power that can be bought; gray covers one that is still locked as well as
        // one that is owned but set aside.
        const bool isForSale = item.state == PowerState::UNLOCKED;
        filter_ = &button_.add<Image>(isForSale ? "UI/buttonFilterBlue.png" : "UI/buttonFilterGray.png");
        filter_->setScale(0.5);
    }
}

void StoreItem::updateTexts() {
    constexpr double SET_ASIDE_ALPHA = 0.8;

    const bool isLocked = item.state == PowerState::LOCKED;
    const auto addLine = [&](const std::string& text, double top, std::optional<Color> color = {}) {
        NEWTEXT_CENTERED(marks_, text, {0, top}, isLocked ? g_grayFont : g_whiteFont, 1, color);
    };

    const bool showsAmount = item.type == PowerType::STAT && !isLocked;
    addLine(label(), showsAmount ? NAME_Y - LINE_HEIGHT : NAME_Y);
    if (showsAmount) addLine(fmt::format("{}/{}", item.amount, item.maxAmount), NAME_Y);

    // A boost shows its price even when bought. Other items swap the price for their upgrade count
    // once owned, such as 1/3, or show nothing there if they cannot be upgraded.
    if (!item.isBought() || item.type == PowerType::BOOST) {
        addLine(fmt::format("{} @", g_player->getItemCost(item.name)), FOOT_Y, XPCOLORT);
    } else if (item.maxUpgrade > 0) {
        addLine(fmt::format("{}/{}", item.upgrade, item.maxUpgrade), FOOT_Y);
    }

    if (isLocked) addLevelCaption();
    marks_.alpha = item.state == PowerState::INACTIVE ? SET_ASIDE_ALPHA : 1;
}

// The level of a locked power, across the face. The header font at full size is wider than a face, so the caption
// is drawn smaller, one size for every level, about the middle it would have at full size.
void StoreItem::addLevelCaption() {
    constexpr double TOP = -17;
    constexpr double SCALE = 0.75;

    BMText& caption = NEWTEXT_CENTERED(marks_, fmt::format("lvl {}", item.level), {0, TOP}, g_headerFont);
    caption.place(Anchor::CENTER, {0, TOP + caption.height() / 2});
    caption.setScale(SCALE);
}

std::string StoreItem::label() const {
    return std::string(item.label.empty() ? nameOf(item.name) : item.label);
}

void StoreItem::markAsNew() {
    button_.startPulse({.color = NEW_POWER_COLOR, .amplitude = 0.09});

    BMText& mark = NEWTEXT_CENTERED(*this, "!", {31, -43}, nullptr, 1, GOLDCOLOR);
    mark.setScale(2, 3);
    exclamation_ = &mark;
}

void StoreItem::clearNewMark() {
    // Compact tiles and items that were not new have no mark, so selecting them does not tell the
    // profile anything.
    if (!exclamation_) return;
    g_player->itemNoLongerNew(item.name);
    exclamation_->remove();
    button_.endPulse();
}

void StoreItem::buttonSelect() {
    if (g_ui->busy) return;
    if (isSelected()) return deselect();
    // deselect() does not clear currentSelection, so this may be a tile whose options are already
    // gone.
    if (container_.currentSelection) container_.currentSelection->deselect();
    // A locked power shows its description without becoming the container's selection.
    if (item.state == PowerState::LOCKED) return showInfo();
    select();
}

void StoreItem::select() {
    container_.currentSelection = this;
    removeIfPresent(arrow);
    // A boost is bought by the tap itself, with no options in between.
    if (item.type == PowerType::BOOST) return buyItem(false);
    clearNewMark();
    createOptions();
    // createOptions() made no buttons, as for an active power with no upgrades left, so the
    // description is shown instead.
    if (!isSelected()) showInfo();
}

void StoreItem::deselect() {
    removeIfPresent(options_);
}

// Leaves the tile unselected when there is nothing to do with its item.
void StoreItem::createOptions() {
    constexpr double ARROW_DROP = 42;

    // Takes away any earlier options first, so that a tile does not end up with two sets.
    deselect();
    const bool canUpgrade = item.state == PowerState::ACTIVE && item.upgrade < item.maxUpgrade;
    // Gives up on a locked item and on an active one at its last upgrade: 2 of 3 goes on to offer
    // the third, 3 of 3 stops here. Past this point an item that can't be upgraded is either
    // INACTIVE or UNLOCKED, which is why the last branch below can offer to buy without testing.
    if (!canUpgrade && item.state != PowerState::INACTIVE && item.state != PowerState::UNLOCKED) return;

    options_ = &add<Group>();
    if (style_ == TileStyle::COMPACT) options_->y = 60;
    if (canUpgrade) {
        addOption(ButtonFrame::UPGRADE, LEFT, [this] { upgradeItem(); });
    } else if (item.state == PowerState::INACTIVE) {
        addOption(ButtonFrame::PLUS, LEFT, [this] { addItem(); });
    } else {
        Button& buy = addOption(ButtonFrame::BUY, LEFT, [this] { buyItem(false); });
        if (style_ == TileStyle::COMPACT && g_player->isFirstUser()) {
            // The arrow is added to the options, so it goes away with them on deselection.
            buy.arrow = &addYellowArrow(*options_, {.position = {buy.x, ARROW_DROP}});
        }
    }
    addOption(ButtonFrame::INFO, RIGHT, [this] { showInfo(); });
}

// options_ must exist already, because the button is added to it.
Button& StoreItem::addOption(int frame, double side, Callback action) {
    const double distance = style_ == TileStyle::FULL ? 48 : 24;
    Button& option = options_->add<Button>(frame, ButtonOptions{.position = {side * distance, 0},
                                                                .scrollView = container_.scrollView(),
                                                                .onRelease = std::move(action)});
    option.setScale(0.7);
    return option;
}

bool canBuy(const PowerItem& item) {
    // XP equal to the price is enough. An INACTIVE power fails the first test, as it is owned
    // already.
    return item.state == PowerState::UNLOCKED && g_player->getItemCost(item.name) <= g_player->xp;
}

StoreItem& createStoreItem(Group& parent, PowerItem& item, StoreContainer& container, TileStyle style) {
    return parent.add<StoreItem>(item, container, style);
}

}  // namespace zelkor
