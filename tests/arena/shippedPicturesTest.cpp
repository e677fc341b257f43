// The pictures in assets/, as the game cuts and plays them.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "combat/characters.h"
#include "combat/creatureParams.h"
#include "interface/buttonSheet.h"
#include "platform/display/picture.h"
#include "platform/display/sprite.h"
#include "platform/display/stage.h"
#include "support/gameTest.h"

namespace zelkor {
namespace {

using ShippedPicturesTest = GameTest;

// Every frame that the images below `node` can show, by the sheet that they are cut from.
void collect(const Node& node, std::map<std::string, std::pair<Sheet, std::set<int>>>& shown) {
    if (const Group* group = node.asGroup()) {
        for (int i = 0; i < group->numChildren(); ++i) collect(group->child(i), shown);
        return;
    }
    const auto* image = dynamic_cast<const Image*>(&node);
    if (!image) return;
    // A file may be cut in more than one way.
    const Vec2 cell = image->sheet().frameSize(1);
    const std::string key = fmt::format("{} in {} by {}", image->path(), cell.x, cell.y);
    auto& [sheet, frames] = shown.try_emplace(key, image->sheet(), std::set<int>{}).first->second;
    frames.insert(image->frame());
    if (const auto* sprite = dynamic_cast<const Sprite*>(image)) {
        for (const Sequence& sequence : sprite->sequences()) {
            frames.insert(sequence.frames.begin(), sequence.frames.end());
        }
    }
}

// Each frame is as many of the file's pixels to a unit as the others, which a file that does not fit its sheet's grid
// would break, and none is empty.
void expectDrawn(const Sheet& sheet, const std::set<int>& frames) {
    const Picture& picture = g_stage->pictures().get(sheet.path());
    std::optional<Vec2> pixelsPerUnit;
    for (int frame : frames) {
        const Box box = sheet.framePixels(frame, picture.size());
        const Vec2 scale{box.width() / sheet.frameSize(frame).x, box.height() / sheet.frameSize(frame).y};
        if (!pixelsPerUnit) pixelsPerUnit = scale;
        EXPECT_NEAR(scale.x, pixelsPerUnit->x, 1e-9) << sheet.path() << " frame " << frame;
        EXPECT_NEAR(scale.y, pixelsPerUnit->y, 1e-9) << sheet.path() << " frame " << frame;
        bool drawn = false;
        for (int y = static_cast<int>(box.top); y < box.bottom && !drawn; ++y) {
            for (int x = static_cast<int>(box.left); x < box.right && !drawn; ++x) drawn = picture.bitmap().at(x, y).a;
        }
        EXPECT_TRUE(drawn) << sheet.path() << " frame " << frame << " is empty";
    }
}

// A fight of every kind, in and out of costume, the hero in every class and look, the look of a kind that brings none,
// the buttons and the pause screen.
TEST_F(ShippedPicturesTest, EveryFrameThatIsShownIsCutAsItsSheetSaysAndDrawn) {
    std::map<std::string, std::pair<Sheet, std::set<int>>> shown;
    for (const char* date : {"2026-03-01T12:00:00", "2026-12-20T12:00:00"}) {
        launch({}, {.date = date});
        startRun();
        for (int type = 0; type <= static_cast<int>(SpawnType::FLAPPY); ++type) {
            const double angle = type * 0.4;
            game->spawn(static_cast<SpawnType>(type), {.position = Vec2{std::cos(angle), std::sin(angle)} * 120});
        }
        for (SpawnType rank : {SpawnType::SOLDIER, SpawnType::SOLDIER2, SpawnType::SOLDIER3}) {
            game->spawn(rank, {.position = Vec2{0, 60}, .hasShield = true});
        }
        wait(1500);
        Group& figures = g_stage->add<Group>();
        for (const CharacterClass& each : g_characters) {
            for (const char* look : {"", "Shield", "NoSword", "NoSwordShield"}) {
                loadCharacterSprite(figures, classArenaSprite(each.id, look));
            }
            loadCharacterSprite(figures, classSelectSprite(each.id));
        }
        loadCharacterSprite(figures, fallbackSprite());
        for (int frame = 1; frame <= buttonSheet().frameCount(); ++frame) figures.add<Image>(buttonSheet(), frame);
        collect(*g_stage, shown);
        figures.remove();
        game->press("UI/pauseButton.png");
        wait(1000);
        collect(*g_stage, shown);
    }
    std::set<std::string> paths;
    for (const auto& [key, sheetAndFrames] : shown) paths.insert(sheetAndFrames.first.path());
    for (const char* path :
         {"Art/heroHolidaysNoSwordShield.png", "Art/soldierShield1Holidays.png", "Art/necromancer.png",
          "Art/pillar_01.png", "Art/heroSprite.png", "Art/spawnSprite.png", "UI/pauseButton.png"}) {
        EXPECT_TRUE(paths.contains(path)) << path;
    }
    for (const auto& [key, sheetAndFrames] : shown) expectDrawn(sheetAndFrames.first, sheetAndFrames.second);
}

// The game stretches the backdrop to the width of the screen and by another factor in height, so that anything with an
// edge in it would change its shape from screen to screen: a round sun, a sharp streak, a pixel seen square.
TEST_F(ShippedPicturesTest, TheSkysBackdropHasNoEdgeThatAStretchWouldBend) {
    constexpr int STEEPEST = 24;  // of 255, between two neighbouring pixels; a drawn edge steps by far more
    launch();
    const Bitmap& sky = g_stage->pictures().get("Art/sky.png").bitmap();
    const auto step = [](const Pixel& one, const Pixel& other) {
        return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b),
                         std::abs(one.a - other.a)});
    };
    int steepest = 0;
    for (int y = 0; y < sky.height; ++y) {
        for (int x = 0; x < sky.width; ++x) {
            if (x + 1 < sky.width) steepest = std::max(steepest, step(sky.at(x, y), sky.at(x + 1, y)));
            if (y + 1 < sky.height) steepest = std::max(steepest, step(sky.at(x, y), sky.at(x, y + 1)));
        }
    }
    EXPECT_LE(steepest, STEEPEST);
}

}  // namespace
}  // namespace zelkor
