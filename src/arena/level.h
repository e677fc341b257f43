// The level director: the arena's edge, the wave schedule and the cut-scenes of a run.
#pragma once

#include <string>
#include <vector>

#include "arena/waves.h"
#include "platform/display/node.h"

namespace zelkor {

class Pillar;

// A point, and whether it had to be pulled in from the edge.
struct ClampedPoint {
    Vec2 point;
    bool wasOut = false;
};

class Level {
public:
    // The arena is a circle around (0, 0).
    static constexpr double radius = 174;

    Ref<Pillar> pillar;
    // An item whose end releases a hidden wave. While it is set, the waves wait.
    bool surprise = false;

    void reset();
    void enterFrame();

    static bool outOfBounds(Vec2 point);
    // How far the point's squared distance from the centre exceeds the squared radius; negative inside.
    static double outOfBoundsDistance(Vec2 point);
    // Pulls a point into the inner circle in which creatures are placed.
    static ClampedPoint adjustForOutOfBoundsFirm(Vec2 point);
    // Moves something that drops off the far side behind the pillar, and answers whether it did.
    bool insertFallingObject(Node& object);

    void spawnWave(const WaveEntry& entry);
    void setTemporarySpawnTimeDelay(double ms);

    void skipIntro();
    void defeatBoss(std::vector<std::string> lines);
};

extern Level* g_currentLevel;

}  // namespace zelkor
