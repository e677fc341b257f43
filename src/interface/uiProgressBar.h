// The track of all hundred levels, with the bosses met so far, along which the hero walks the way of the last run.
#pragma once

#include <map>

#include "platform/display/sprite.h"

namespace zelkor {

// Its origin is the top left corner of the track.
class ProgressBar final : public Group {
public:
    explicit ProgressBar(bool won);

    // Of the track alone.
    double realWidth() const { return track_.width(); }
    // Plays the walk, and lights the peg of each boss that was beaten.
    void animate();

private:
    double placeOf(double level) const;
    double centerLine() const { return track_.height() / 2; }
    Rect& addStrip(double from, double to, Color color);
    void addPeg(int level);
    void addBoss(int level, bool isMet);

    bool won_;
    int start_;
    int end_;
    Image& track_;
    Rect* runStrip_;
    Sprite* hero_;
    std::map<int, Image*> pegs_;  // by level
};

ProgressBar& createProgressBar(Group& parent, bool won);

}  // namespace zelkor
