/*
 * One dialog object is refilled for each question or notice: `show()` drops the parts of the last
 * one, lays out background, texts and buttons, then pops the group up from almost nothing and
 * takes over the interface. `hide()` plays the pop backwards, or skips it, and ends in `close()`,
 * which gives back the busy flag and focus that `takeOverInterface()` recorded. The pop also gates
 * input: while it runs, `hide()` and `enterFrame()` do nothing.
 */
#include "interface/dialog.h"

#include "interface/moveStick.h"
#include "interface/ui.h"
#include "platform/display/stage.h"

namespace zelkor {

Ref<Dialog> g_dialog;

namespace {

constexpr double BODY_WIDTH = 282;
constexpr double BUTTON_SPACING = 90;
constexpr double POPPED_OUT_SCALE = 0.0001;

Image& addBackground(Group& dialog, std::string_view path) {
    Image& background = addPanelBackground(dialog, path);
    background.place(Anchor::TOP_LEFT, {});
    return background;
}

}  // namespace

std::vector<DialogButton> checkOrCross(Callback onYes) {
    return {{.onComplete = std::move(onYes)}, {.imageIndex = ButtonFrame::CROSS}};
}

Dialog::Dialog()
    : background_(addBackground(*this, "UI/dialogBG.png")),
      largeBackground_(addBackground(*this, "UI/dialogBGLarge.png")),
      titleText_(add<BMText>("", g_headerFont)),
      body_(add<Paragraph>("", BODY_WIDTH, g_whiteFont)) {
    isVisible = false;
    g_dialog = this;
}

void Dialog::show(const std::string& title, const std::string& text, const DialogOptions& options) {
    // The busy flag of the dialog that this one replaces is not someone else's.
    if (isShowing()) g_ui->busy = false;
    isVisible = true;
    title_ = title;
    removeShownParts();

    const double foot = layOutBackground(options);
    layOutTexts(text, options);
    addButtons(options, foot);

    const Vec2 center = screen().contentCenter();
    place(Anchor::CENTER, {options.x.value_or(center.x), center.y + 10});
    toFront();
    setScale(POPPED_OUT_SCALE);
    popTo(1);
    takeOverInterface();
    // `takeOverInterface()` fills `previousFocus_`, so this test has to follow it.
    if (previousFocus_) shadePanel();
}

// Keeps the panel's frame and buttons from being taken for the dialog's own.
void Dialog::shadePanel() {
    shade_ = &addShade(*parent(), 150);
    shade_->alpha = 0;
    // The shade follows the pop in both directions: at half scale it is at half strength.
    shade_->everyFrame([this] { shade_->alpha = xScale; });
    toFront();
}

double Dialog::layOutBackground(const DialogOptions& options) {
    background_.isVisible = !options.big && !options.content;
    largeBackground_.isVisible = options.big && !options.content;
    largeBackground_.yScale = options.BGScale;
    // The width always comes from `background_`, even when it is hidden, but the foot follows the
    // background in use: a large one 200 high with a `BGScale` of 1.5 puts the buttons at 300.
    double foot = options.big ? largeBackground_.height() * options.BGScale : background_.height();

    additionalImage_ = options.additionalImage;
    if (additionalImage_) {
        insert(*additionalImage_);
        const double drawnHeight = additionalImage_->height() * additionalImage_->yScale;
        additionalImage_->place(Anchor::CENTER, {background_.width() / 2, foot - drawnHeight});
    }
    content_ = options.content;
    if (content_) {
        insert(*content_);
        content_->toBack();
        foot = content_->height();
    }
    return foot;
}

void Dialog::layOutTexts(const std::string& text, const DialogOptions& options) {
    const double middle = background_.width() / 2;
    titleText_.setText(title_);
    titleText_.setTextColor(options.titleColor);
    titleText_.place(Anchor::TOP_CENTER, {middle, options.textOffsetY});
    body_.setText(text);
    // Its top below the title's band, which stretches with the background: placed by its middle, a long text would
    // climb into the band.
    body_.place(Anchor::TOP_CENTER, {middle, 30 * options.BGScale + options.textOffsetY});
}

void Dialog::addButtons(const DialogOptions& options, double foot) {
    row_ = &add<Group>();
    // The cast comes before the subtraction, so an empty list gives -90 rather than a wrapped
    // unsigned number. Two buttons give 90, and stand 45 to either side of the middle.
    const double rowWidth = BUTTON_SPACING * (static_cast<double>(options.buttons.size()) - 1);
    Vec2 spot{(background_.width() - rowWidth) / 2, foot};
    for (const DialogButton& entry : options.buttons) {
        Image& disc = row_->add<Image>("UI/circleBG.png");
        disc.filter = Filter::LINEAR;
        disc.fillColor = options.discColor;
        disc.setScale(0.5);
        disc.setPosition(spot);
        // Goes behind every button of the row but no further, as the row is a group of its own.
        disc.toBack();

        buttons_.emplace_back(&addButton(entry))->setPosition(spot);
        spot.x += BUTTON_SPACING;
    }
}

Button& Dialog::addButton(const DialogButton& entry) {
    ButtonOptions options{.caption = entry.caption, .onRelease = entry.onComplete};
    // Only an entry without a callback gets the closing handler. One that has its own, such as the
    // check of `checkOrCross()`, must see to the closing itself.
    if (!options.onRelease) options.onRelease = [this] { hide(true); };
    return entry.image.empty() ? row_->add<Button>(entry.imageIndex, options) : row_->add<Button>(entry.image, options);
}

void Dialog::takeOverInterface() {
    wasAlreadyBusy_ = g_ui->busy;
    if (!wasAlreadyBusy_) {
        g_ui->busy = true;
        // Also stops the hero, who would otherwise run on under the dialog.
        g_ui->moveStick().reset();
    }
    // When the dialog replaces its own contents it already has the focus. Recording itself here
    // would lose the panel beneath, and `close()` would hand the focus back to the dialog.
    if (g_ui->currentFocus != this) previousFocus_ = g_ui->currentFocus;
    g_ui->currentFocus = this;
}

// A pause that began in mid-pop would leave the dialog too small to answer, so the pop carries on through it.
void Dialog::popTo(double scale, Callback onComplete) {
    pop_.cancel();
    pop_ = tween({.time = 300,
                  .scale = scale,
                  .easing = Easing::IN_OUT_EXPO,
                  .onPause = [this] { pop_.resume(); },
                  .onComplete = std::move(onComplete)});
}

void Dialog::hide(bool immediate) {
    if (pop_.isRunning() || !isShowing()) return;
    title_.clear();
    if (immediate) {
        close();
    } else {
        popTo(POPPED_OUT_SCALE, [this] { close(); });
    }
}

void Dialog::close() {
    if (!isShowing()) return;
    stop();
    title_.clear();
    removeShownParts();
    if (!wasAlreadyBusy_) g_ui->busy = false;
    // A panel that has opened meanwhile keeps the focus that it took.
    if (g_ui->currentFocus == this) g_ui->currentFocus = previousFocus_;
    previousFocus_ = nullptr;
}

// `close()` returns at once after this, as nothing shows any more. The row and the nodes stay,
// hidden, until the next `show()` removes them.
void Dialog::stop() {
    pop_.cancel();
    isVisible = false;
    removeIfPresent(shade_);
}

void Dialog::removeShownParts() {
    buttons_.clear();
    removeIfPresent(shade_);
    removeIfPresent(row_);
    removeIfPresent(content_);
    removeIfPresent(additionalImage_);
}

Button* Dialog::button(std::size_t index) const {
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

void Dialog::enterFrame() {
    if (!isShowing() || pop_.isRunning()) return;
    Controls& controls = g_ui->controls;
    if (controls.aDown && button(0)) {
        // Cleared before the button acts, so that one press counts once and cannot also answer a
        // dialog that the button opens.
        controls.aDown = false;
        button(0)->activate();
    } else if (controls.bDown && button(1)) {
        controls.bDown = false;
        button(1)->activate();
    }
}

}  // namespace zelkor
