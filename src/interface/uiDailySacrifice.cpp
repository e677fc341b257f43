/*
 * Shows the daily challenge, or the wait for the next one, and pauses the game meanwhile. The bar
 * and the menu button both lead to showSacrificeDialog, which pauses, puts a new SacrificePage
 * into the shared dialog and chooses its buttons. Closing by cross or default button resumes the
 * game, while a start button closes the dialog and hands over to the StartRun callback. Apart from
 * the dialog, the bar runs its announcement on timers: a second hidden, three and a half seconds
 * of text, and then perhaps an arrow.
 */
#include "interface/uiDailySacrifice.h"

#include <fmt/core.h>

#include "combat/hero.h"
#include "interface/dialog.h"
#include "interface/menuSounds.h"
#include "interface/pump.h"
#include "interface/ui.h"
#include "profile/dailySacrifice.h"
#include "profile/player.h"

namespace zelkor {

namespace {

constexpr const char* TITLE = "Daily Sacrifice";
constexpr const char* ANNOUNCEMENT = "New Sacrifice";

constexpr Color TRACK_COLOR{70, 50, 50};
constexpr Color FILL_COLOR{165, 43, 43};
constexpr double CORNER_RADIUS = 4;

Rect& addRoundedRect(Group& parent, Vec2 center, Vec2 size, Color color) {
    Rect& rect = parent.add<Rect>(size, color, CORNER_RADIUS);
    rect.setPosition(center);
    return rect;
}

// Grows to the right with its `xScale`.
Rect& addFill(Group& parent, Vec2 center, Vec2 size) {
    Rect& fill = addRoundedRect(parent, center, size, FILL_COLOR);
    fill.setAnchor(Anchor::CENTER_LEFT);
    return fill;
}

// Declared ahead because the page's rush() opens the dialog anew, while the dialog in turn creates
// the page.
void showSacrificeDialog(const StartRun& start);

// What the dialog shows: the challenge in force, or the wait for the next one.
class SacrificePage final : public Group {
public:
    explicit SacrificePage(StartRun start) : start_(std::move(start)) {
        Image& background = add<Image>("UI/sacrificeDialogBG.png");
        background.place(Anchor::TOP_LEFT, {});
        // Both layouts below are centred on this, so it has to be set before either is built.
        middle_ = background.width() / 2;
        // The choice is made once, when the page is built. A page left open keeps its layout, and
        // only its countdown moves on.
        if (const SacrificeRow* row = g_dailySacrifices->currentSacrifice()) {
            showChallenge(*row);
        } else {
            showWait();
        }
    }

private:
    void showChallenge(const SacrificeRow& row) {
        NEWTEXT_CENTERED(*this, row.name, {middle_, 38}, g_whiteFont, 1.1, Color{255, 140, 140});
        NEWTEXT(*this, row.desc, {}, 285, g_grayFont).place(Anchor::TOP_CENTER, {middle_, 58});
        NEWTEXT_CENTERED(*this, "reward", {middle_ - 38, 103}, g_grayFont);
        NEWTEXT_CENTERED(*this, fmt::format("{} @", row.reward()), {middle_ + 38, 100}, g_whiteFont, 1.2, XPCOLOR);
        NEWTEXT_CENTERED(*this, fmt::format("Start LVL {}", row.level()), {middle_, 124}, g_grayFont, 0.9);
        addProgressBar({middle_, 156}, row);
        addCountdown(172, 0.9);
    }

    void addProgressBar(Vec2 center, const SacrificeRow& row) {
        // Three layers from back to front: a frame, the track inside it with a rim of 3 at the
        // sides and 2 above and below, and the fill. The text comes last, to stay readable on top.
        addRoundedRect(*this, center, {190, 19.2}, {130, 120, 120});
        addRoundedRect(*this, center, {184, 15.2}, TRACK_COLOR);
        // The small addition keeps the scale above zero when nothing is done yet: 0 gives 0.001,
        // and half gives 0.501, or about 90 of the 180 units.
        addFill(*this, center, {180, 12}).xScale = g_player->sacrificeCompletion + 0.001;
        NEWTEXT(*this, fmt::format("{}/{}", g_dailySacrifices->stepsDone(), row.amount), {}, g_whiteFont)
            .place(Anchor::CENTER, {center.x, center.y - 3});
    }

    void showWait() {
        NEWTEXT_CENTERED(*this, "Next sacrifice in", {middle_, 68}, g_grayFont);
        addCountdown(93, 1);
        const std::string caption = fmt::format("Rush New Sacrifice {} @", g_dailySacrifices->rushPrice());
        add<Button>("UI/sacrificeRushButton.png",
                    ButtonOptions{.position = {middle_, 148}, .caption = {caption}, .onRelease = [this] { rush(); }});
    }

    void addCountdown(double top, double scale) {
        BMText* text = &NEWTEXT_CENTERED(*this, g_dailySacrifices->getTimeLeft(), {middle_, top}, g_grayFont, scale);
        // The text is placed again after each change, since a new time can have another width and
        // would otherwise drift off centre.
        everyFrame([this, text, top] {
            text->setText(g_dailySacrifices->getTimeLeft());
            text->place(Anchor::TOP_CENTER, {middle_, top});
        });
    }

    void rush() {
        // The page can still be touched while the dialog shrinks away.
        if (!isSacrificeDialogOpen()) return;
        // A refusal changes nothing on the page: it stays open, and only the sound tells the
        // player.
        if (!g_dailySacrifices->rush()) {
            playMenuSound(REFUSED_SOUND);
            return;
        }
        g_dialog->close();
        showSacrificeDialog(start_);
        playMenuSound(PAID_SOUND);
    }

    StartRun start_;
    double middle_;
};

// Resumes the game only if the dialog really went, which its title tells. After a refused hide,
// the run would otherwise go on behind an open dialog.
void closeSacrificeDialog() {
    g_dialog->hide();
    // It refuses while it is still popping in.
    if (!isSacrificeDialogOpen()) g_game->pause(false);
}

std::vector<DialogButton> startButtons(const SacrificeRow& row, const StartRun& start) {
    // The outer lambda is used only within this function and may borrow `start`. The one it
    // returns is called much later, so it holds a copy.
    const auto starting = [&start](RunStart where) {
        return [start, where] {
            g_dialog->close();
            start(where);
        };
    };
    std::vector<DialogButton> buttons{{.imageIndex = ButtonFrame::LEVEL,
                                       .caption = {.text = std::to_string(row.level()), .offset = {-1, -3}},
                                       .onComplete = starting({.level = row.level()})}};
    if (g_player->maxLevel >= Player::ENDLESS_LEVEL) {
        buttons.push_back({.imageIndex = ButtonFrame::ENDLESS, .onComplete = starting({.mode = GameMode::ENDLESS})});
    }
    buttons.push_back({.imageIndex = ButtonFrame::CROSS, .onComplete = closeSacrificeDialog});
    return buttons;
}

// `start` is empty during a run.
void showSacrificeDialog(const StartRun& start) {
    g_game->pause(true);
    const SacrificeRow* row = g_dailySacrifices->currentSacrifice();
    DialogOptions options{.titleColor = row ? WHITECOLOR : GOLDCOLOR,
                          .textOffsetY = 5,
                          .content = &g_dialog->add<SacrificePage>(start),
                          .discColor = {71, 17, 17},
                          .buttons = {{.onComplete = closeSacrificeDialog}}};
    // The start buttons need both a challenge and a way to start. During a run, or while waiting
    // for the next challenge, the single default button remains, which just closes.
    if (row && start) options.buttons = startButtons(*row, start);
    g_dialog->show(TITLE, "", options);
}

std::string_view buttonImage() {
    return g_dailySacrifices->currentSacrifice() ? "UI/sacrificesButtonOn.png" : "UI/sacrificesButton.png";
}

}  // namespace

bool isSacrificeDialogOpen() {
    // The dialog is shared with other parts of the interface, so its title is what identifies it.
    // Another dialog with the same title would count as this one.
    return g_dialog->title() == TITLE;
}

void dismissSacrificeDialog() {
    g_dialog->close();
    g_game->pause(false);
}

// The announcement hangs under the bar: any higher, its double-size letters would cut into the bar's frame.
SacrificeBar::SacrificeBar() : Button("UI/sacrificeBar.png", {.caption = {.offset = {42, 34}, .scale = 2}}) {
    constexpr Vec2 TRACK_CENTER{17, 0};
    setOnRelease([this] { open(); });
    everyFrame([this] { hideHintsUnderPanels(); });
    setIcon("UI/sacrificeIcon.png", {-57, 0}).filter = Filter::LINEAR;
    // The track is 4 larger than the fill each way, which leaves a rim of 2 all round.
    addRoundedRect(*this, TRACK_CENTER, {108, 19}, TRACK_COLOR);
    completeRect_ = &addFill(*this, TRACK_CENTER, {104, 15});
}

void SacrificeBar::showProgress(double progress) {
    completeRect_->isVisible = progress > 0.01;
    // Anything short of full stops the blinking; at 1 it is left as it is, for setBlinking to
    // decide.
    if (progress < 1) setBlinking(false);
    // The fill's scale doubles as the last progress shown, so it is compared before it is
    // overwritten. Going from 0.5 to 0.6 pumps the icon, a second 0.6 does not, and neither does
    // 0.005, which hides the fill.
    if (completeRect_->isVisible && completeRect_->xScale != progress) pumpObjectY(*icon(), 1.5);
    completeRect_->xScale = progress;
}

void SacrificeBar::setBlinking(bool on) {
    // A blink cut short can leave the fill half faded, so the old one is cancelled and full
    // opacity restored before another starts.
    blink_.cancel();
    completeRect_->alpha = 1;
    if (on) blink_ = completeRect_->blink(500);
}

void SacrificeBar::announce(bool withArrow) {
    isVisible = false;
    after(1000, [this, withArrow] { startAnnouncement(withArrow); });
}

// Looks up the challenge afresh, a second after announce. If there is none, the bar stays hidden,
// as announce left it.
void SacrificeBar::startAnnouncement(bool withArrow) {
    // The player may have been reset meanwhile.
    if (!g_dailySacrifices->currentSacrifice()) return;
    isVisible = true;
    showProgress(g_player->sacrificeCompletion);
    startPulse({.color = {255, 153, 153}, .period = 0.2});
    setText(ANNOUNCEMENT);
    setTextColor({255, 200, 200});
    // The conditions for the arrow are tested when the text goes, not when it appears, because the
    // hero may die or the HUD be hidden in between.
    after(3500, [this, withArrow] {
        endAnnouncement();
        if (withArrow && g_ui->isVisible && liveHero()) pointArrow();
    });
}

void SacrificeBar::endAnnouncement() {
    endPulse();
    setText();
}

void SacrificeBar::pointArrow() {
    arrow = &addYellowArrow(
        *this,
        {.position = {0, 60}, .amplitude = 0.5, .period = 1.2, .caption = ANNOUNCEMENT, .captionPosition = {-40, 60}});
}

// They would peek out from behind a panel.
void SacrificeBar::hideHintsUnderPanels() {
    // Checked every frame, so the hints also come back once the panel has gone. Either of them may
    // be absent.
    const bool isClear = !g_ui->isMenuON();
    if (caption()) caption()->isVisible = isClear;
    if (arrow) arrow->isVisible = isClear;
}

void SacrificeBar::open() {
    if (!g_ui->canPause()) return;
    endAnnouncement();
    showSacrificeDialog({});
}

SacrificeButton::SacrificeButton(StartRun start)
    : Button(buttonImage(), {.onRelease = [start = std::move(start)] { showSacrificeDialog(start); }}) {}

// The image is otherwise chosen only when the button is made, so a challenge that begins or ends
// later shows up only after this call.
void SacrificeButton::refresh() {
    swapImage(buttonImage());
}

}  // namespace zelkor
