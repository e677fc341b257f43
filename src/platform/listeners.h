// A list of listeners, each of which dies with its owner.
#pragma once

#include <vector>

#include "platform/owner.h"

namespace zelkor {

template <class... Args>
class Listeners {
public:
    Task listen(Owner& owner, std::function<void(Args...)> handler) {
        auto listener = std::make_shared<Listener>(Listener{std::move(handler), &owner});
        listeners_.push_back(listener);
        return {std::shared_ptr<bool>(listener, &listener->pending), &owner};
    }

    // Calls the listeners in the order in which they were added; those added meanwhile wait for the next time.
    void emit(Args... args) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->isLive(); });
        // A handler may listen, or emit again, so the walk is over a copy.
        for (const auto& listener : std::vector(listeners_)) {
            if (listener->isLive()) listener->handler(args...);
        }
    }

private:
    struct Listener {
        std::function<void(Args...)> handler;
        Ref<Owner> owner;
        bool pending = true;

        bool isLive() const { return pending && owner; }
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace zelkor
