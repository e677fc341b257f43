// What the hero's six abilities have in common. Each is the node that shows it, and so owns its delayed steps.
#pragma once

#include "frame/sprites.h"

namespace zelkor {

class Hero;

// Made with the hero, and destroyed when he dies or goes.
class Ability : public Group {
public:
    // It starts hidden.
    explicit Ability(Hero& hero) : hero_(hero) { isVisible = false; }

    virtual void cast() = 0;
    // Every frame of the hero's life.
    virtual void enterFrame() {}
    // The hero is about to leave his state.
    virtual void onStateChange() {}
    virtual void destroy() { remove(); }

protected:
    // Adds a sprite of a two-by-two sheet, whose cells are `cell` units wide.
    Sprite& addClip(std::string path, double cell, Sequence sequence);

    Hero& hero_;
};

}  // namespace zelkor
