// Starts the game in its order, answers the system's events, and takes everything down again in reverse.
#pragma once

#include <memory>

#include "platform/display/scene.h"
#include "platform/display/shapes.h"

namespace zelkor {

// A black square over the whole screen: it covers the loading, and later serves for fades and flashes.
extern Ref<Rect> g_fadeRect;
// Shown from the first frame until the first run is set up.
extern Ref<Node> g_loadingTXT;
extern bool g_waitForSignIn;

// Made on a live platform, and destroyed before it.
class Application : private Owner {
public:
    Application();
    ~Application() override;

private:
    struct Modules;

    void onFrame();
    void deferredStart();
    void onSystemEvent(SystemEvent event);
    void suspend();
    void resume();
    void deactivate();
    void activate();
    bool onKey(const KeyEvent& event);

    std::unique_ptr<Modules> modules_;
    Ref<SceneManager> scenes_;
    int loadingFrames_ = 0;
};

}  // namespace zelkor
