/*
 * Puts small scenes on g_stage and checks the pixels, positions and draw calls that come of them.
 * Most cases add nodes, read single pixels with pixelAt, then change the same nodes and read
 * again, so later expectations build on earlier steps. The cases about draw calls build a DrawList
 * themselves and look at its batches.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/display/image.h"
#include "platform/display/plainText.h"
#include "support/pictureTest.h"

namespace zelkor {
namespace {

using DrawingTest = PictureTest;

// One step either way in each channel allows for rounding. Alpha is not compared.
MATCHER_P3(IsAbout, r, g, b, "") {
    return std::abs(arg.r - r) <= 1 && std::abs(arg.g - g) <= 1 && std::abs(arg.b - b) <= 1;
}

TEST_F(DrawingTest, EachBlendModeCombinesAHalfTransparentPictureWithWhatIsBehind) {
    addAt<Rect>(*g_stage, {50, 50}, Vec2{20, 20}, Color{200, 100, 40});
    auto& image = addAt<Image>(*g_stage, {50, 50}, makePicture(1, {{255, 128, 0, 128}}));
    image.setScale(10);

    // An alpha of 128 is about 0.502, so red is 255 * 0.502 + 200 * 0.498 = 228.
    EXPECT_THAT(pixelAt({50, 50}), IsAbout(228, 114, 20));
    image.blendMode = BlendMode::ADD;
    // Adding leaves out the weight on what is behind: red is 200 + 128, held at 255, and green is
    // 100 + 64.
    EXPECT_THAT(pixelAt({50, 50}), IsAbout(255, 164, 40));
    image.blendMode = BlendMode::MULTIPLY;
    // The half that is not covered keeps what is behind: green is 100 * (0.502 * 0.502 + 0.498) =
    // 75.
    EXPECT_THAT(pixelAt({50, 50}), IsAbout(200, 75, 20));
    image.blendMode = BlendMode::SCREEN;
    EXPECT_THAT(pixelAt({50, 50}), IsAbout(228, 139, 40));
}

TEST_F(DrawingTest, TintAndTheAlphaOfEveryParentMultiplyAndAlphaIsClamped) {
    auto& group = addAt<Group>(*g_stage, {50, 50});
    auto& image = group.add<Image>(makePicture(1, {{200, 200, 200}}));
    image.setScale(10);
    image.fillColor = {255, 127.5, 0};
    image.alpha = 3;
    group.alpha = 0.5;
    // The image's alpha of 3 counts as 1 before the group's 0.5 is applied. Green is 200 * 0.5 *
    // 0.5 = 50, the first half from the tint.
    EXPECT_THAT(pixelAt({50, 50}), IsAbout(100, 50, 0));
    group.isVisible = false;
    EXPECT_EQ(pixelAt({50, 50}), BLACK_PIXEL);
}

TEST_F(DrawingTest, AnchoringMovesNothingAndThenTheNodeTurnsAboutThatPoint) {
    auto& group = addAt<Group>(*g_stage, {100, 100});
    auto& bar = addAt<Rect>(group, {20, 0}, Vec2{20, 10});
    group.xScale = 2;
    group.setAnchor(Anchor::TOP_LEFT);
    // Doubled in x, the bar covers 120 to 160 across and 95 to 105 down, so its top left corner
    // becomes the group's position while the bar's centre stays at (140, 100).
    EXPECT_EQ(group.position(), Vec2(120, 95));
    EXPECT_EQ(bar.localToContent({}), Vec2(140, 100));

    group.rotation = 90;
    // A quarter turn about (120, 95) takes the 40 by 10 bar to 110 to 120 across and 95 to 135
    // down. The three pixels lie just inside, past its right side and past its lower end.
    EXPECT_EQ(pixelAt({111, 134}), WHITE_PIXEL);
    EXPECT_EQ(pixelAt({121, 134}), BLACK_PIXEL);
    EXPECT_EQ(pixelAt({111, 136}), BLACK_PIXEL);
    EXPECT_NEAR(group.contentHeight(), 40, 1e-9);
    EXPECT_NEAR(bar.contentToLocal({115, 135}).x, 10, 1e-9);
}

TEST_F(DrawingTest, AMaskShowsItsNodeAsBrightlyAsItIsItselfAndMasksNest) {
    auto& group = addAt<Group>(*g_stage, {100, 100});
    auto& sheet = group.add<Rect>(Vec2{200, 200});
    sheet.rotation = 30;
    // Each mask pixel covers 10 by 20, moved 5 to the right: white from 90 to 100, black to 110
    // and grey to 120. The sheet's own turn does not turn the group's mask.
    group.setMask(makePicture(3, {WHITE_PIXEL, BLACK_PIXEL, {128, 128, 128}}), {10, 20}, {5, 0});
    EXPECT_EQ(pixelAt({95, 100}), WHITE_PIXEL);
    EXPECT_EQ(pixelAt({105, 100}), BLACK_PIXEL);
    EXPECT_THAT(pixelAt({115, 100}), IsAbout(128, 128, 128));
    EXPECT_EQ(pixelAt({95, 111}), BLACK_PIXEL);

    sheet.setMask(makePicture(1, {{128, 128, 128}}), {100, 100});
    // Two nested masks multiply: 128 * 128 / 255 is about 64.
    EXPECT_THAT(pixelAt({115, 100}), IsAbout(64, 64, 64));
}

TEST_F(DrawingTest, RoundShapesAndStrokesKeepToTheirOutlines) {
    addAt<Circle>(*g_stage, {50, 50}, 20);
    // (63, 63) is about 18 from the centre and (65, 65) about 21, on either side of the radius of
    // 20.
    EXPECT_EQ(pixelAt({63, 63}), WHITE_PIXEL);
    EXPECT_EQ(pixelAt({65, 65}), BLACK_PIXEL);

    addAt<Rect>(*g_stage, {150, 50}, Vec2{40, 40}, Color{0, 0, 255}, 10).setStroke(2, {255, 0, 0});
    // The stroke of 2 straddles the edge at 170, from 169 to 171. The pixel at (169, 69) is inside
    // the square but outside its rounded corner.
    EXPECT_EQ(pixelAt({168, 50}), BLUE_PIXEL);
    EXPECT_EQ(pixelAt({170, 50}), RED_PIXEL);
    EXPECT_EQ(pixelAt({169, 69}), BLACK_PIXEL);
}

TEST_F(DrawingTest, ACellIsCutInProportionAndItsNeighboursNeverShow) {
    const std::string file = makePicture(6, {RED_PIXEL, RED_PIXEL, BLUE_PIXEL, BLUE_PIXEL, RED_PIXEL, RED_PIXEL});
    // The file is 6 pixels wide but the sheet is declared as 96, so a cell of 32 stands for 2 file
    // pixels. Cell 2 is the blue pair, with red on both sides.
    auto& image = addAt<Image>(*g_stage, {50.5, 50.5}, Sheet(file, {32, 16}, 3, {96, 16}), 2);
    image.rotation = 17;
    EXPECT_EQ(image.width(), 32);
    for (const Filter filter : {Filter::NEAREST, Filter::LINEAR}) {
        image.filter = filter;
        DrawList list;
        list.build(*g_stage, 1);
        const std::vector<Pixel> pixels = rasterize(list).pixels;
        // Any red would have come from a neighbouring cell, which smoothing at the cell's edge
        // could otherwise pull in.
        EXPECT_TRUE(std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.r == 0; }));
        EXPECT_NEAR(static_cast<double>(std::ranges::count(pixels, BLUE_PIXEL)), 32 * 16, 8);
    }
}

TEST_F(DrawingTest, NeighboursOfOnePictureAndBlendAreOneDrawCallAndWhatIsOffScreenIsNone) {
    const std::string dot = makePicture(1, {RED_PIXEL});
    for (int i = 0; i < 10; ++i) {
        addAt<Image>(*g_stage, {i, 10}, dot);
        addAt<Rect>(*g_stage, {i, -500}, Vec2{5, 5});
    }
    addAt<Image>(*g_stage, {10, 10}, dot).blendMode = BlendMode::ADD;
    DrawList list;
    list.build(*g_stage, 1);
    ASSERT_EQ(list.batches().size(), 2U);
    // Ten dots of two triangles each make 60 vertices. The shapes at -500 add none, and the dot
    // with the other blend mode needs the second batch.
    EXPECT_EQ(list.batches().front().vertices.size(), 60U);
}

TEST_F(DrawingTest, AShapeJoinsAnEarlierDrawCallUnlessItWouldPassBehindSomething) {
    const std::string dot = makePicture(1, {RED_PIXEL});
    for (int i = 0; i < 10; ++i) {
        addAt<Rect>(*g_stage, {10 * i, 10}, Vec2{5, 5});
        addAt<Image>(*g_stage, {10 * i, 10}, dot);
    }
    DrawList list;
    list.build(*g_stage, 1);
    // Shapes 5 wide stand 10 apart, so each can join the first shape's batch without passing
    // behind a dot of an earlier round.
    EXPECT_EQ(list.batches().size(), 2U);

    // This one lies over the first dot. In the shapes' batch it would be drawn behind that dot, so
    // it needs a third batch.
    addAt<Rect>(*g_stage, {0, 10}, Vec2{5, 5});
    list.build(*g_stage, 1);
    EXPECT_EQ(list.batches().size(), 3U);
}

TEST_F(DrawingTest, PlainTextWrapsBetweenWordsAndBreaksAWordThatIsTooLong) {
    const PlainText word("hello", 18);
    const PlainText wrapped("hello hello\nhi", 18, word.width() + 10);
    // The width is that of the widest line, not the limit of 10 more that was asked for.
    EXPECT_EQ(wrapped.width(), word.width());
    EXPECT_EQ(wrapped.height(), 3 * word.height());
    EXPECT_LE(PlainText("hellohellohello", 18, 50).width(), 50);
    EXPECT_EQ(PlainText("hello", 36).width(), 2 * word.width());
}

TEST_F(DrawingTest, ACaptureHoldsTheWholeScreenWithTheOverlayInFront) {
    // The overlay is filled first, so red in front cannot come from the order of adding.
    g_stage->overlay().add<Rect>(Vec2{2000, 2000}, Color{255, 0, 0});
    g_stage->add<Rect>(Vec2{2000, 2000}, Color{0, 0, 255});
    for (const char* name : {"/shot.png", "/shot.jpg"}) {
        const std::string file = std::string(folder.path()) + name;
        ASSERT_TRUE(g_stage->capture(file));
        const Bitmap shot = loadBitmap(file);
        EXPECT_NEAR(shot.width, screen().bounds.width() * 3, 0.5);
        // JPEG loses a little colour, hence no exact comparison.
        EXPECT_THAT(shot.pixels.front(), IsAbout(255, 0, 0));
    }
    EXPECT_FALSE(g_stage->capture(std::string(folder.path()) + "/no/folder.png"));
}

TEST_F(DrawingTest, AMissingOrBrokenPictureIsAnErrorThatNamesIt) {
    const std::string broken = std::string(folder.path()) + "/broken.png";
    std::ofstream(broken) << "this is long enough, but it is no picture";
    for (const std::string& path : {std::string("Art/nothing.png"), broken}) {
        EXPECT_THAT([&] { g_stage->add<Image>(path); }, testing::ThrowsMessage<Error>(testing::HasSubstr(path)));
    }
}

}  // namespace
}  // namespace zelkor
