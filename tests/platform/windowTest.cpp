/*
 * Feeds raw SDL events to a Platform running on a WindowHost and checks the input messages that
 * reach the InputLog. heard() pushes the events, steps the platform until no input is pending and
 * returns what was logged since the last call. The drivers are chosen before the host is built, as
 * SDL reads them when it starts.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>

#include "platform/display/stage.h"
#include "platform/host/platform.h"
#include "platform/host/windowHost.h"
#include "platform/storage/scratchFolder.h"
#include "support/inputLog.h"

namespace zelkor {
namespace {

using testing::ElementsAre;

// The real window host, on drivers that need neither a display nor a sound card.
class WindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // Without this hint SDL drops joystick events while no window of the program has the
        // focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    static void TearDownTestSuite() { unsetenv("SDL_VIDEODRIVER"); }

    // Drains what starting up logged, so that a test sees only its own events.
    WindowTest() { heard(); }

    std::vector<std::string> heard(std::initializer_list<SDL_Event> events = {}) {
        for (SDL_Event event : events) SDL_PushEvent(&event);
        do {
            platform.step();
        } while (g_input->hasPendingEvents());
        return log.take();
    }

    static SDL_Event keyDown(SDL_Scancode position, Uint8 repeat = 0) {
        return {.key = {.type = SDL_KEYDOWN,
                        .state = SDL_PRESSED,
                        .repeat = repeat,
                        .keysym = {.scancode = position, .sym = SDL_GetKeyFromScancode(position)}}};
    }
    static SDL_Event windowEvent(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

    WindowHost host{{}};
    ScratchFolder folder;
    // Built from the host and the folder's path, so it is declared after both and destroyed before
    // them.
    Platform platform{host, {.dataFolder = folder.path()}};
    InputLog log;
};

TEST_F(WindowTest, KeysGoByNameWithoutRepeat) {
    EXPECT_THAT(heard({keyDown(SDL_SCANCODE_W), keyDown(SDL_SCANCODE_W, 1), keyDown(SDL_SCANCODE_2),
                       keyDown(SDL_SCANCODE_F5), keyDown(SDL_SCANCODE_ESCAPE)}),
                ElementsAre("w down", "2 down", "back down"));
}

TEST_F(WindowTest, TheLeftMouseButtonAndFingersAreTouches) {
    g_input->enableMultitouch();
    EXPECT_THAT(heard({{.motion = {.type = SDL_MOUSEMOTION}},
                       {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
                       {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}},
                       {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5, .y = 0.25}}}),
                ElementsAre("began 0", "began 1"));
    // SDL gives finger positions as fractions of the window: 0.5 and 0.25 become 240 and 80 on a
    // screen of 480 by 320.
    EXPECT_NEAR(log.lastTouch.position.x, 240, 1);
    EXPECT_NEAR(log.lastTouch.position.y, 80, 1);
}

TEST_F(WindowTest, AControllerComesIsHeardWithoutItsNoiseAndGoes) {
    const int index =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
    // This step lets the host open the new device; SDL_JoystickFromInstanceID finds only opened
    // ones.
    heard();
    ASSERT_TRUE(g_input->controller());
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    // About 9% of the full 32767, which must pass as noise: no line is expected for this axis.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 3000);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    EXPECT_THAT(heard(), testing::UnorderedElementsAre("axis 2 -1", "left down"));
    // Nothing was let go before this, so the detaching itself must bring the axis to 0 and the
    // button up.
    SDL_JoystickDetachVirtual(index);
    EXPECT_THAT(heard(), testing::UnorderedElementsAre("axis 2 0", "left up"));
}

TEST_F(WindowTest, MinimisingAndTheKeyboardsComingAndGoingAreHeardAndASignalEndsCleanly) {
    EXPECT_THAT(heard({windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED),
                       windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre("suspend", "resume", "deactivate", "activate"));
    // Raised before run(), which must find the request waiting and return; otherwise the test
    // would hang there.
    std::raise(SIGTERM);
    platform.run();
    EXPECT_THAT(log.take(), ElementsAre("exit"));
}

}  // namespace
}  // namespace zelkor
