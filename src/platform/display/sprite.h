// An image that plays named sequences of its sheet's frames.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/display/image.h"

namespace zelkor {

enum class LoopDirection { FORWARD, BOUNCE };

// Loop counts, for sequence tables.
inline constexpr int FOREVER = 0;
inline constexpr int ONCE = 1;

struct Sequence {
    std::string name;
    std::vector<int> frames;
    double time = 1;  // ms for one pass
    int loopCount = FOREVER;
    LoopDirection loopDirection = LoopDirection::FORWARD;
};

class Sprite : public Image {
public:
    // Starts paused on the first sequence. A sequence that names a frame beyond the sheet is an `Error`.
    Sprite(const Sheet& sheet, std::vector<Sequence> sequences);

    // Called when a sequence has made its last pass.
    Callback onEnded;

    // Shows the sequence's first frame, paused. An unknown name changes nothing.
    void setSequence(std::string_view name);
    // Plays on from where it stands; a sequence that has ended stays on its last frame.
    void play();
    // `setSequence`, then `play`.
    void play(std::string_view name);
    void pause();

    const std::string& sequence() const { return sequences_[current_].name; }
    const std::vector<Sequence>& sequences() const { return sequences_; }
    bool isPlaying() const { return playback_.isPending(); }

private:
    void advance(double ms);

    std::vector<Sequence> sequences_;
    std::size_t current_ = 0;
    double elapsed_ = 0;
    bool hasEnded_ = false;
    Task playback_;
};

}  // namespace zelkor
