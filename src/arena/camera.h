// The group that holds the world and moves so that the hero stays near the middle of the screen.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

class Camera final : public Group {
public:
    // Snaps to the object and follows it; with none, the camera stays where it is.
    void setFocusObject(Node* object);
    // Keeps re-centring on the object, with no slack.
    void hardFocus(bool on);
    Vec2 getScreenCoords(Vec2 world) const;
    Vec2 getWorldCoords(Vec2 onScreen) const;
    void enterFrame();
};

extern Ref<Camera> g_camera;

}  // namespace zelkor
