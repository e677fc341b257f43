/*
 * Shows the player's class as a figure on a button and lets another be chosen. Releasing that
 * button adds a ClassList, which takes the place of the row and offers a button for each class;
 * releasing one of these opens a dialog with a portrait and description. A confirmed choice runs
 * through ClassList::choose, which changes the player and then redraws the list's buttons and the
 * one in the row.
 */
#include "interface/uiClassSelect.h"

#include "frame/sounds.h"
#include "frame/sprites.h"
#include "interface/dialog.h"
#include "interface/menuSounds.h"
#include "interface/uiGameOverLayout.h"
#include "profile/player.h"

namespace zelkor {

using namespace gameOverLayout;

namespace {

constexpr double FIGURE_SCALE = 2.1;

// Its figure raises the sword if it is of the current class.
class ClassButton final : public Button {
public:
    explicit ClassButton(ClassName id) : Button("UI/buttonBlank.png"), figure_(add<Group>()) {
        setScale(TILE_SCALE);
        show(id);
    }

    // The figure's cell is far larger than the face, and must not take the touches of its neighbours.
    bool admitsTouch(Vec2 point) const override { return localBounds().contains(point); }
    Box localBounds() const override { return face().localBounds(); }

    // Rebuilds the figure from nothing, so it can be called again after a change of class without
    // piling up sprites. The pose and offset depend on the player's current class, not just on
    // `id`.
    void show(ClassName id) {
        const bool isCurrent = id == g_player->currentClass;
        figure_.removeChildren();
        figure_.setPosition(isCurrent ? Vec2{-2, 11} : Vec2{-4, 9});
        const auto addSprite = [&]() -> Sprite& {
            Sprite& sprite = loadCharacterSprite(figure_, classSelectSprite(id));
            sprite.setScale(FIGURE_SCALE);
            sprite.play(isCurrent ? "up" : "idle");
            return sprite;
        };
        // The shadow is the same sprite in the same pose, blackened and shifted by 2.5. It has to
        // be added first, so that the figure is drawn over it.
        Sprite& shadow = addSprite();
        shadow.setPosition({2.5, 2.5});
        shadow.fillColor = COLOR_BLACK;
        shadow.alpha = 0.35;
        addSprite();
    }

private:
    Group& figure_;
};

Group& makePortrait(const CharacterClass& character) {
    constexpr double TEXT_SCALE = 0.9;
    constexpr double LINE_SPACING = 17;

    Group& portrait = g_dialog->add<Group>();
    Image& background = portrait.add<Image>("UI/classDialogBG.png");
    background.place(Anchor::TOP_LEFT, {});
    const double middle = background.width() / 2;

    Sprite& figure = loadCharacterSprite(portrait, classSelectSprite(character.id));
    figure.setPosition({middle, 70});
    figure.setScale(0.7 * FIGURE_SCALE);
    figure.play("animate");

    // The lines stand at 95, 112, 129 and so on, 17 apart, whatever their length; a long line is
    // not wrapped here.
    double top = 95;
    for (const std::string_view line : character.description) {
        NEWTEXT_CENTERED(portrait, line, {middle, top}, g_grayFont, TEXT_SCALE);
        top += LINE_SPACING;
    }
    return portrait;
}

class ClassList final : public Group {
public:
    // Both outlive the list.
    ClassList(ClassButton& classButton, Group& mainRow) : classButton_(classButton) {
        constexpr double SPACING = 80;

        // Hidden as long as the list stands in its place; goBack shows it again.
        mainRow.isVisible = false;
        // Centres the row on CENTER_X for any number of classes: three start at -80 and go on to 0
        // and 80, four start at -120 and end at 120.
        double across = -SPACING * static_cast<double>(g_characters.size() - 1) / 2;
        for (const CharacterClass& character : g_characters) {
            ClassButton& button = add<ClassButton>(character.id);
            button.setPosition({CENTER_X + across, ROW_Y});
            button.setOnRelease([this, id = character.id] { describe(id); });
            buttons_.push_back(&button);
            across += SPACING;
        }
        const auto goBack = [this, &mainRow] {
            remove();
            mainRow.isVisible = true;
        };
        Button& back =
            add<Button>(ButtonFrame::BACK, ButtonOptions{.position = {CENTER_X, footY()}, .onRelease = goBack});
        // The class dialog's buttons stand over the same spot.
        everyFrame([&back] { back.isVisible = !(g_dialog && g_dialog->isShowing()); });
    }

private:
    void describe(ClassName id) {
        const CharacterClass& character = characterClass(id);
        DialogOptions options{.textOffsetY = 5, .content = &makePortrait(character), .discColor = {45, 78, 93}};
        // The class already in use gets no question to confirm, so its dialog only describes it.
        if (id != g_player->currentClass) {
            // The list may be gone by the time of the answer. The dialog is hidden in any case,
            // but the choice then has no effect.
            const auto confirm = [list = Ref(this), id] {
                g_dialog->hide();
                if (list) list->choose(id);
            };
            options.buttons = checkOrCross(confirm);
        }
        g_dialog->show(std::string(character.name), "", options);
    }

    void choose(ClassName id) {
        playMenuSound(g_sounds->warpLightning);
        // Must come before the calls of show(), which compare against it; otherwise the old class
        // would keep its raised sword.
        g_player->currentClass = id;
        // The constructor filled buttons_ in the order of g_characters, so one index serves both.
        for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->show(g_characters[i].id);
        classButton_.show(id);
    }

    ClassButton& classButton_;
    std::vector<ClassButton*> buttons_;
};

}  // namespace

Button& createUICharacterSelect(Group& menuUI, Group& mainRow) {
    ClassButton& button = mainRow.add<ClassButton>(g_player->currentClass);
    // The handler holds references to both groups, so `menuUI` must live at least as long as the
    // button.
    button.setOnRelease([&] { menuUI.add<ClassList>(button, mainRow); });
    return button;
}

}  // namespace zelkor
