// The device's popups in a look that is handed to the platform: a frame of any size cut from one small picture.
#include <gmock/gmock.h>

#include "platform/native/system.h"
#include "support/pictureTest.h"

namespace zelkor {
namespace {

constexpr Pixel GREEN_PIXEL{0, 255, 0};

class PopupLookTest : public PictureTest {
protected:
    // Six pixels square: green corners, red ends, blue sides, and a middle that is a checkerboard of two by two.
    PopupLook look() {
        constexpr Pixel G = GREEN_PIXEL, R = RED_PIXEL, B = BLUE_PIXEL, W = WHITE_PIXEL, K = BLACK_PIXEL;
        const std::string picture = makePicture(6, {G, G, R, R, G, G,  //
                                                    G, G, R, R, G, G,  //
                                                    B, B, W, K, B, B,  //
                                                    B, B, K, W, B, B,  //
                                                    G, G, R, R, G, G,  //
                                                    G, G, R, R, G, G});
        return {.panel = {.path = picture, .middle = {2, 2, 4, 4}, .step = 2},
                .heading = {2, 0, 4, 2},
                .button = {.path = picture, .middle = {2, 0, 4, 6}},
                .fontFolder = "Fonts/",
                .titleFont = "plain.fnt",
                .textFont = "plain.fnt",
                .smallFont = "plain.fnt"};
    }

    static Box frame() {
        const Group& popup = *g_stage->overlay().child(0).asGroup();
        return popup.child(1).asGroup()->child(0).contentBounds();
    }
};

TEST_F(PopupLookTest, AFrameKeepsItsCornersAndRepeatsItsMiddleWholeToTheEdges) {
    g_stage->defaultFilter = Filter::NEAREST;
    g_system->setPopupLook(look());
    for (const std::string message :
         {"Sure?", "Quite sure of that?", "A longer question,\nthat makes the frame wider\nand taller"}) {
        g_system->showAlert(*g_stage, "Title", message, {"OK"}, nullptr);
        const Box box = frame();
        // From the bottom left and right corners, whose neighbourhood holds neither text nor button.
        const auto at = [&box](bool isRight, double x, double y) {
            return pixelAt({isRight ? box.right - x : box.left + x, box.bottom - y});
        };
        for (const bool isRight : {false, true}) {
            EXPECT_EQ(at(isRight, 0.5, 0.5), GREEN_PIXEL) << message;
            EXPECT_EQ(at(isRight, 2.5, 0.5), RED_PIXEL) << message;
            EXPECT_EQ(at(isRight, 0.5, 2.5), BLUE_PIXEL) << message;
        }
        // The middle ends on the last row and column of its checkerboard, whatever the size.
        EXPECT_EQ(at(false, 2.5, 2.5), BLACK_PIXEL) << message;
        EXPECT_EQ(at(false, 3.5, 2.5), WHITE_PIXEL) << message;
        EXPECT_EQ(at(true, 2.5, 2.5), WHITE_PIXEL) << message;
        EXPECT_EQ(at(true, 2.5, 3.5), BLACK_PIXEL) << message;
        g_stage->overlay().removeChildren();
    }
}

}  // namespace
}  // namespace zelkor
