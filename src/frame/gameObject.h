// What everything in the arena's object layer has in common: creatures, items, shots and captions.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

enum class ObjectType { NONE, CREATURE, ITEM, PROJECTILE, SWORD };

enum class Alignment { NONE, HERO, ENEMY };

class GameObject : public Group {
public:
    ObjectType type = ObjectType::NONE;
    Alignment alignment = Alignment::NONE;
    double radius = 0;
    Vec2 dir{0, 1};  // the unit direction in which it faces or flies
    // What is seen of the object, when that is drawn apart from it in another layer.
    Ref<Group> view;

    // The step of every frame in which the world runs.
    virtual void enterFrame() {}
    virtual void pauseObj(bool /*paused*/) {}
    // Stops its looping sounds.
    virtual void silence() {}
    // Removes the object and all that it owns. At a run's end this must have no effect on play.
    virtual void destroy() { remove(); }
};

}  // namespace zelkor
