// The zealot: quick, unarmed and easily stunned, with now and then a word for the hero.
#pragma once

#include "combat/figures.h"
#include "enemies/npc.h"

namespace zelkor {

// Draws out its spawn for a spoken threat, if it has one to make. The Grand Zealot is one too.
class Fanatic : public Npc {
public:
    using Npc::Npc;

protected:
    // Answers whether it began to speak.
    virtual bool threaten();

private:
    double endSpawn() override { return 100; }
    void leaveSpawn() override;

    bool hasSpoken_ = false;
};

// The zealots' sheets differ only in how they punch and speak.
SpriteDescriptor fanaticSprite(std::string path, const FacingPose& attack, const Sequence& sayDie);

Npc& createFanatic(const SpawnParams& overrides);

}  // namespace zelkor
