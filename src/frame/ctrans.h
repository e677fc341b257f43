// The stashes in which screens park what must not outlive them, and a small engine that tweens plain numbers.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/time/tween.h"

namespace zelkor {

// Storing under a name that is taken leaves the earlier timer or tween running.
extern std::map<std::string, Task> timerStash;
extern std::map<std::string, Tween> transitionStash;

void cancelAllTimers();
void cancelAllTransitions();

// Runs on the frame time, which stands still for it while the application is suspended. It is `ctrans` while it lives.
class Transitions : private Owner {
public:
    enum class Id : int {};
    using Listener = std::function<void(Id)>;
    // Every transition, a single one, or those of a group.
    using Selection = std::variant<std::monostate, Id, std::string>;

    struct Property {
        double* value;  // lives as long as the transition's target does
        double to;
    };

    struct Params {
        double time = 0;
        double delay = 0;
        std::vector<Property> properties;
        std::function<double(double)> easing = linear;
        int repeatCount = 1;  // 0 or less for ever
        std::string group;
        Listener onStart, onPause, onResume, onCancel, onRepeat, onComplete;
        // Takes the eased share of the way, in place of the properties.
        std::function<void(double)> onFrame;
    };

    static double linear(double share) { return share; }
    static double backAndForth(double share) { return share < 0.5 ? 2 * share : 2 - 2 * share; }

    Transitions();
    ~Transitions() override;

    Id to(Owner& target, Params params);
    Id performWithDelay(Owner& target, double delay, Listener listener);

    void pause(const Selection& which = {});
    void resume(const Selection& which = {});
    void cancel(const Selection& which = {});

private:
    struct Transition;
    using List = std::vector<std::shared_ptr<Transition>>;

    List select(const Selection& which) const;
    double now() const;
    void step();

    List running_;
    Task stepping_;
    int lastId_ = 0;
    std::optional<double> suspendedAt_;
    double timeSuspended_ = 0;
};

extern Transitions* ctrans;

}  // namespace zelkor
