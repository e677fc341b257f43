/*
 * Changes scenes by two fades in a row that share one task: the present scene goes to alpha 0 and
 * is hidden, then the next becomes the present one and rises to 1, after which its `show` is
 * called. Starting a fade cancels the one before.
 */
#include "platform/display/scene.h"

#include <cmath>

#include "platform/time/scheduler.h"

namespace zelkor {

void SceneManager::goTo(Scene& scene, double fadeTime) {
    if (!present_ || present_ == &scene) return fadeIn(scene, fadeTime);
    // Held by a `Ref` and checked later, since the next scene may be gone by then.
    fade(*present_, 0, fadeTime, [this, next = Ref(&scene), fadeTime] {
        present_->isVisible = false;
        present_->hide();
        if (next) fadeIn(*next, fadeTime);
    });
}

void SceneManager::fadeIn(Scene& scene, double time) {
    present_ = &scene;
    scene.alpha = 0;
    scene.isVisible = true;
    fade(scene, 1, time, [&scene] { scene.show(); });
}

// Driven by the frame time and not by a tween, which the game could pause.
void SceneManager::fade(Scene& scene, double to, double time, const Callback& onDone) {
    fading_.cancel();
    fading_ = scene.everyFrame([=, this, &scene, from = scene.alpha, start = g_scheduler->now()] {
        const double elapsed = g_scheduler->now() - start;
        // With a time of 0 this holds on the first call, so nothing is divided by it.
        const bool isDone = elapsed >= time - TIME_TOLERANCE_MS;
        scene.alpha = isDone ? to : std::lerp(from, to, elapsed / time);
        if (!isDone) return;
        // Cancelled before the callback, which may store the next fade here.
        fading_.cancel();
        onDone();
    });
}

}  // namespace zelkor
