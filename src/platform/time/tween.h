// Tweens move a node's properties over time: `node.tween({.time = 300, .alpha = 0})`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/owner.h"
#include "platform/time/easing.h"

namespace zelkor {

// The start values are taken when the delay ends. Several tweens may act on one node; the newest writes last.
struct TweenParams {
    double time = 500;
    double delay = 0;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale;  // both axes
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    Easing easing = Easing::LINEAR;
    std::string tag;
    Callback onStart;
    Callback onPause;
    Callback onComplete;
};

// The handle of a tween. Dropping it cancels nothing; an empty or finished one ignores every request.
class Tween {
public:
    bool isRunning() const;
    void pause();
    void resume();
    void cancel();
};

class Tweens {
public:
    // Pausing takes the tweens that exist now; later ones run.
    void pauseAll();
    void resumeAll();
    void cancelAll();

    void pause(std::string_view tag);
    void resume(std::string_view tag);
    void cancel(std::string_view tag);

    int count() const;
};

extern Tweens* g_tweens;

}  // namespace zelkor
