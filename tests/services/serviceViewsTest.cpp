// The game service's views and the device's alerts, drawn in the game's look on every screen.
#include "platform/display/stage.h"
#include "platform/native/popup.h"
#include "platform/native/system.h"
#include "services/serviceTest.h"

namespace zelkor {
namespace {

using enum Achievement;

// In the picture's own units; it has to be multiplied by the panel's scale before use on the
// screen.
constexpr double FRAME_EDGE = 8;  // of the panel's picture, with its outline

struct Shown {
    std::string text;
    Box box;
    // Not owned: it points into the popup and is good only as long as that stays open.
    const Node* node;
};

void collectTexts(const Group& group, std::vector<Shown>& found) {
    for (int index = 0; index < group.numChildren(); ++index) {
        const Node& node = group.child(index);
        // Skips a hidden group together with everything in it.
        if (!node.isShown()) continue;
        if (const auto text = node.shownText()) found.push_back({*text, node.contentBounds(), &node});
        if (const Group* inner = node.asGroup()) collectTexts(*inner, found);
    }
}

Box shrunk(Box box, double across, double down) {
    // Takes the amount off both sides: at a scale of 0.5, a FRAME_EDGE of 8 makes the box 4
    // smaller at each edge, 8 narrower in all.
    return {box.left + across, box.top + down, box.right - across, box.bottom - down};
}

bool isInside(const Box& inner, const Box& outer) {
    // A box that just touches the edge counts as inside.
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

class ServiceViewsTest : public ServiceTest, public testing::WithParamInterface<const char*> {
protected:
    // The popup in front is on the screen, every text of it inside its frame and apart from the others, and a
    // button's label keeps clear of the ornaments at the ends of its face.
    void expectEveryTextInside(std::string_view what) {
        // The popup may appear some frames after the call that asked for it. The cast of a null
        // pointer gives null, so an empty overlay simply keeps the wait going.
        ASSERT_TRUE(waitUntil([] { return dynamic_cast<const Popup*>(frontOverlay()); })) << what;
        // Relies on how a popup is built: its second child is the panel, and the panel's first
        // child is the picture of the frame.
        const Group& panel = *frontOverlay()->asGroup()->child(1).asGroup();
        const double scale = panel.xScale;
        EXPECT_TRUE(isInside(panel.child(0).contentBounds(), screen().bounds)) << what;
        const Box frame = shrunk(panel.child(0).contentBounds(), FRAME_EDGE * scale, FRAME_EDGE * scale);
        const double buttonEnds = g_system->popupLook()->look.button.middle.left * scale;

        std::vector<Shown> texts;
        collectTexts(panel, texts);
        // With no texts found, the loop below would pass without checking anything.
        ASSERT_FALSE(texts.empty()) << what;
        for (auto shown = texts.begin(); shown != texts.end(); ++shown) {
            EXPECT_TRUE(isInside(shown->box, frame)) << what << ": " << shown->text;
            // A text that is not directly on the panel is taken to be a button's label, and the
            // button's first child to be its face. Only the width is reduced, as the ornaments are
            // at the left and right.
            if (const Group* button = shown->node->parent(); button != &panel) {
                EXPECT_TRUE(isInside(shown->box, shrunk(button->child(0).contentBounds(), buttonEnds, 0)))
                    << what << ": " << shown->text;
            }
            // Starts after the current text, so each pair is compared once and no text with
            // itself.
            for (auto other = shown + 1; other != texts.end(); ++other) {
                EXPECT_FALSE(overlap(shown->box, other->box)) << what << ": " << shown->text << ", " << other->text;
            }
        }
    }

    static const Node* frontOverlay() {
        const Group& overlay = g_stage->overlay();
        // The child added last is drawn in front.
        return overlay.numChildren() == 0 ? nullptr : &overlay.child(overlay.numChildren() - 1);
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, ServiceViewsTest, testing::Values("android", "iphone-notch", "ipad"));

TEST_P(ServiceViewsTest, KeepEveryTextInsideTheirFrames) {
    play(GetParam());
    // Unlocked first so that the achievements view has both earned and unearned entries to fit in.
    for (const Achievement won : {FULLYLOADED, DODGEBALL, MASSPUSH}) unlockAchievement(won);
    waitForAnswers();

    ShowAchievements();
    expectEveryTextInside("achievements");
    game->press("Close");
    ShowLeaderboards();
    expectEveryTextInside("leaderboards");
    game->press("Close");
    g_system->showRatePopup("Zelkor", "https://store.example.org/apps/details?id=org.example.zelkor.pillar", [] {});
    expectEveryTextInside("rating");
    game->press("OK");

    game->key("back");
    game->key("back");
    expectEveryTextInside("quit question");
    game->press("No");
    // The buttons with a picture and no label are pressed by the picture's name and frame number.
    for (const char* step : {"UI/buttonSheet.png#10", "Reset Player", "UI/buttonSheet.png#1"}) {
        game->press(step);
        wait(500);  // while the dialog pops in
    }
    expectEveryTextInside("reset question");
}

}  // namespace
}  // namespace zelkor
