/*
 * Plays through the sharing of a picture and checks both ends of it, the popup's words on the
 * screen and the JPEG file in the data folder. The first and last tests build the button
 * themselves and activate it, while the two between them end a run as won and press the button
 * that the game then shows. All four expect the picture at the one path that the fixture works out
 * from its folder. Each starts the game first, since the later steps need it running.
 */
#include "services/social.h"

#include <filesystem>

#include "interface/button.h"
#include "platform/display/stage.h"
#include "platform/storage/disk.h"
#include "platform/storage/scratchFolder.h"
#include "support/files.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

constexpr std::string_view SHARE = "UI/buttonSheet.png#14";

class SocialTest : public GameTest {
protected:
    std::string screenshot() const { return folder.path() + "/tmp/zelkorhighscore.jpg"; }

    static Pixel pixelAt(const Bitmap& picture, Vec2 point) {
        const Box& bounds = screen().bounds;
        // One scale serves both axes, so the picture may have any resolution: at 640 pixels for a
        // height of 320 units it is 2, and a point 100 units from the left edge falls in column
        // 200.
        const Vec2 pixel = (point - Vec2{bounds.left, bounds.top}) * (picture.height / bounds.height());
        return picture.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
};

TEST_F(SocialTest, ThePictureShowsTheMenuLowerAndWithoutItsButtonsAndIsFreshEachTime) {
    launch();
    Group& menu = g_stage->add<Group>();
    constexpr Vec2 PLACE{100, 100};
    Rect& result = menu.add<Rect>(Vec2{20, 20});
    result.setPosition(PLACE);
    Group& buttons = menu.add<Group>();
    buttons.add<Rect>(Vec2{40, 40}, Color{0, 0, 0}).setPosition(PLACE);
    Button& button = *createTweatButton(buttons, "Look!", "https://example.org/game", &buttons, &menu);
    button.startPulse({});

    for (const int red : {255, 90}) {
        result.fillColor = {red, 0, 200};
        button.activate();
        // A file or a loaded picture left over from the first round would still show 255 where the
        // second expects 90.
        for (const Bitmap& picture : {loadBitmap(screenshot()), g_stage->pictures().get(screenshot()).bitmap()}) {
            // The black square lies over the coloured one, so a red near 0 would mean that the
            // buttons got into the picture. JPEG shifts colours slightly, hence the margin of 4.
            EXPECT_NEAR(pixelAt(picture, PLACE + Vec2{0, 50}).r, red, 4);
        }
        EXPECT_TRUE(buttons.isVisible && menu.y == 0 && !button.isPulsing());
        EXPECT_TRUE(game->shows("Look!") && game->shows("https://example.org/game"));
        EXPECT_TRUE(game->shows("Saved as " + screenshot()));
        game->key("enter");
    }
}

// The picture goes with a data folder that was moved while the game ran, and the popup, lacking it, still opens.
TEST_F(SocialTest, AWinIsSharedFromADataFolderThatWasMovedMeanwhile) {
    startRun();
    g_game->gameOver(true);
    ASSERT_TRUE(waitUntil([this] { return game->shows(SHARE); }));
    wait(1500);
    const std::string moved = folder.path() + "-moved";
    std::filesystem::rename(folder.path(), moved);
    game->press(SHARE);
    EXPECT_TRUE(game->shows("I just beat #Zelkor!!!") && game->shows("Saved as " + screenshot()));
    EXPECT_TRUE(isPlainFile(moved + "/tmp/zelkorhighscore.jpg"));
    EXPECT_FALSE(standsAt(folder.path()));
    game->press("OK");
    std::filesystem::rename(moved, folder.path());
}

TEST_F(SocialTest, AWinIsSharedNeverThroughALinkAndAPictureThatCannotBeSavedIsOwnedUpTo) {
    startRun();
    g_game->gameOver(true);
    ASSERT_TRUE(waitUntil([this] { return game->shows(SHARE); }));
    wait(1500);
    const auto share = [this] {
        game->press(SHARE);
        EXPECT_TRUE(game->shows("I just beat #Zelkor!!!"));
        EXPECT_THAT(readFile(screenshot()), testing::Optional(testing::StartsWith("\xFF\xD8\xFF")));
        // readFile follows links, so the check above would pass through one too.
        EXPECT_TRUE(isPlainFile(screenshot()));
        game->press("OK");
    };
    share();

    // Links planted at the picture, and at its folder, lead nowhere.
    const ScratchFolder outside;
    const std::string target = outside.path() + "/target";
    writeFile(target, "kept");
    std::filesystem::remove(screenshot());
    std::filesystem::create_symlink(target, screenshot());
    share();
    const std::string pictures = folder.path() + "/tmp";
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directory_symlink(outside.path(), pictures);
    share();
    EXPECT_EQ(readFile(target), "kept");
    // A second entry here would be a picture written through the linked folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.path()), {}), 1);

    std::filesystem::remove_all(folder.path());
    // A plain file in the folder's place keeps any folder from being made below that path.
    writeFile(folder.path(), "no folder");
    game->press(SHARE);
    EXPECT_TRUE(game->shows("No picture could be saved."));
}

TEST_F(SocialTest, OnlyADevelopersBuildMakesTheButtonOnADeviceThatCannotShare) {
    launch({}, {.device = "simulator"});
    EXPECT_EQ(createTweatButton(*g_stage, "Look!", ""), nullptr);
    g_release = false;
    createTweatButton(*g_stage, "Look!", "")->activate();
    EXPECT_TRUE(game->shows("Saved as " + screenshot()));
}

}  // namespace
}  // namespace zelkor
