// What the wizards and the necromancer share: a long, visible cast, and the way in which they keep their distance.
#pragma once

#include "enemies/npc.h"

namespace zelkor {

class Caster : public Npc {
public:
    explicit Caster(NpcParams table);

    bool canBeAttacked() const override;

protected:
    virtual void fireProjectile() = 0;
    // It can't be hit in the last moments of its spell.
    virtual bool isSpellEnding() const = 0;

    // Walks `distance` away from the hero, or aside.
    void retreat(const AIDecision& decision, double distance);
    // For when it leaves its spell: it laughs unless it was hit a moment ago.
    void laughIfUnhurt();

    static constexpr double SPELL_ENDING_TIME = 50;

private:
    void rangedAttackState() override;
    void raiseStaff();
    void releaseShot();

    // Its own, which the enemy layer's actions leave alone.
    AttackTimeline shot_;
};

// `spell` are the sequences of its own spell.
SpriteDescriptor casterSprite(std::string path, double moveTime, std::initializer_list<Sequence> spell);
// What El Scorcho and SkullRaiser have in common.
NpcParams bossCasterParams();

}  // namespace zelkor
