// The level director: the arena's edge, the wave schedule and the cut-scenes of a run.
#pragma once

#include <memory>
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

// It is `g_currentLevel` for as long as it lives.
class Level {
public:
    // The arena is a circle around (0, 0).
    static constexpr double radius = 174;

    Ref<Pillar> pillar;
    // An item whose end releases a hidden wave. While it is set, the waves wait.
    bool surprise = false;

    Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level();

    // Builds the arena for a run at the profile's level, in the new layers.
    void reset();
    // Once the hero and the interface are ready too.
    void startRun();
    // Breaks off whichever cut-scene is running.
    void endRun();

    // For each frame in which the world runs.
    void enterFrame();
    // For every frame, paused or not.
    void stepStartRitual();

    static bool outOfBounds(Vec2 point);
    // How far the point's squared distance from the centre exceeds the squared radius; negative inside.
    static double outOfBoundsDistance(Vec2 point);
    // Pulls a point into the inner circle in which creatures are placed.
    static ClampedPoint adjustForOutOfBoundsFirm(Vec2 point);
    // Moves something that drops off the far side behind the pillar, and answers whether it did.
    bool insertFallingObject(Node& object);

    void spawnWave(const WaveEntry& entry);
    // Makes the next countdown between two waves longer, once.
    void setTemporarySpawnTimeDelay(double ms);

    void skipIntro();
    // Begins the intermission, whose message these lines are.
    void defeatBoss(std::vector<std::string> lines);
    bool isIntermission() const;
    void gameWin();
    bool isWinning() const;

private:
    struct Run;

    void scheduleWaves();

    std::unique_ptr<Run> run_;
};

extern Level* g_currentLevel;

}  // namespace zelkor
