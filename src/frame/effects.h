// The short, pooled effects that fights leave behind: sparks, dust, stars, flames, blood and the spawn beam.
#pragma once

#include <map>

#include "frame/gameObject.h"
#include "frame/sprites.h"

namespace zelkor {

enum class EffectType { SPARK, PUFF, STUN, FLAME, BLOODGUSHER, BLOOD2, BLOOD, SLIME, SPAWN };

class EffectSprite : public Sprite {
public:
    EffectSprite(EffectType type, Group& pool, double startTime);

    double timeStamp;  // the game time at which it was last started

    // Ends a STUN or a FLAME, which loop until then. Every `Ref` to the sprite empties at once, so that its keeper
    // can't reach it when the pool has given it to someone else.
    void stop();
    // Hides it and hands it back.
    void returnToPool();

private:
    EffectType type_;
    Ref<Group> homeParent_;
};

// It is `g_effects` for as long as it lives. It needs `g_sounds`, and a `reset` before anything is played.
class Effects {
public:
    explicit Effects(const double& gameTime);
    Effects(const Effects&) = delete;
    Effects& operator=(const Effects&) = delete;
    ~Effects();

    // Starts new pools, in the layers of a new run.
    void reset(Group& background, Group& foreground);

    // SPARK and PUFF stay where the object stands; the others ride in its view.
    EffectSprite& play(EffectType type, GameObject& object);
    void playShieldBreakClip(Vec2 position);

private:
    void cache();
    Group& poolOf(EffectType type);
    EffectSprite& takeSprite(EffectType type);

    const double& gameTime_;
    Ref<Group> background_;
    Ref<Group> foreground_;
    std::map<EffectType, Ref<Group>> pools_;
};

extern Effects* g_effects;

}  // namespace zelkor
