// Scenes: full-screen groups that are built hidden and then faded in.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

class Scene : public Group {
public:
    // Called once the change of scene is complete.
    virtual void show() {}
    virtual void hide() {}
};

// The layer of the stage that holds the scenes, behind whatever else is put on the stage.
class SceneManager : public Group {
public:
    template <class T>
    T& load() {
        T& scene = add<T>();
        scene.isVisible = false;
        return scene;
    }

    // Fades the present scene out and `scene` in, over `fadeTime` ms each. Pausing or cancelling tweens can't stop it.
    void goTo(Scene& scene, double fadeTime);

private:
    void fade(Scene& scene, double to, double time, const Callback& onDone);
    void fadeIn(Scene& scene, double time);

    Ref<Scene> present_;
    Task fading_;
};

}  // namespace zelkor
