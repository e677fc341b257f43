/*
 * Checks how the camera follows, zooms and slides by reading where the hero appears on the screen.
 * In focus he stands at x 240, and the tests measure from there.
 */
#include "arena/camera.h"

#include "frame/clock.h"
#include "platform/display/stage.h"
#include "platform/time/scheduler.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

class CameraTest : public PlatformTest {
protected:
    CameraTest() {
        g_msPerFrame = FRAME_MS;
        hero.setPosition({70, -20});
        camera.setFocusObject(&hero);
    }

    Vec2 heroOnScreen() const { return camera.getScreenCoords(hero.position()); }

    // The hero is the camera's child, so `camera` must be declared first. Both exist before the
    // constructor's body uses them.
    Camera& camera = g_stage->add<Camera>();
    Group& hero = camera.add<Group>();
};

TEST_F(CameraTest, FollowsTheFasterTheFartherTheHeroIs) {
    // `move` is the camera's step in one frame: at offset 60 the hero goes from 300 to 298.08, or
    // to 294.87 with hard focus.
    const struct {
        Vec2 offset;
        bool isHard;
        double move;
    } cases[] = {{{29, 0}, false, 0},    {{31, 0}, false, 0},   {{25, 25}, false, 0},
                 {{60, 0}, false, 1.92}, {{60, 0}, true, 5.13}, {{-160, 0}, false, -16.67}};
    for (const auto& [offset, isHard, move] : cases) {
        camera.setFocusObject(&hero);
        ASSERT_NEAR(heroOnScreen().x, 240, 1e-9);
        camera.hardFocus(isHard);
        hero.setPosition(hero.position() + offset);
        camera.enterFrame();
        EXPECT_NEAR(heroOnScreen().x, 240 + offset.x - move, 0.01) << offset.x;
    }
}

TEST_F(CameraTest, StandsStillOnceTheHeroIsGone) {
    const Vec2 position = camera.position();
    // The hero moves before he is removed, so a camera that still followed him would be caught.
    hero.x += 100;
    hero.remove();
    camera.enterFrame();
    EXPECT_EQ(camera.position(), position);
}

TEST_F(CameraTest, ZoomsAndSlidesAboutTheHero) {
    camera.everyFrame([this] { camera.enterFrame(); });
    camera.resetOrientation();
    EXPECT_EQ(camera.xScale, 0.5);
    camera.setGameZoom(0.1);
    camera.transitionFrom({100, 0}, 400);
    wait(200);
    // Halfway through the slide of 400 ms, he is still 25 from his place.
    EXPECT_NEAR(heroOnScreen().x, 265, 0.01);
    wait(4000);
    EXPECT_EQ(camera.xScale, 0.33);
    EXPECT_NEAR(heroOnScreen().y, 280, 0.01);
}

}  // namespace
}  // namespace zelkor
