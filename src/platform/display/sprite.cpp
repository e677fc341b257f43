/*
 * Steps a sprite through the frames of its current sequence as time passes. Playing registers
 * `advance` with the global stage, which then hands it the milliseconds of each frame; `advance`
 * adds them to `elapsed_` and derives the frame from that total, so pausing and playing again
 * loses no time. Once a counted sequence has ended, `play` does nothing until `setSequence` clears
 * `hasEnded_`.
 */
#include "platform/display/sprite.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/display/stage.h"
#include "platform/time/scheduler.h"

namespace zelkor {

Sprite::Sprite(const Sheet& sheet, std::vector<Sequence> sequences)
    : Image(sheet, 1), sequences_(std::move(sequences)) {
    // The checks here let the other methods call `front()` and divide by the number of frames
    // without testing again.
    if (sequences_.empty()) throw Error(fmt::format("a sprite of {} has no sequences", path()));
    for (const Sequence& sequence : sequences_) {
        if (sequence.frames.empty()) throw Error(fmt::format("sequence {} of {} is empty", sequence.name, path()));
        for (const int frame : sequence.frames) sheet.requireFrame(frame);
    }
    setFrame(sequences_.front().frames.front());
}

void Sprite::setSequence(std::string_view name) {
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end()) return;
    // Choosing the current sequence again also lands here and restarts it from zero.
    pause();
    current_ = static_cast<std::size_t>(found - sequences_.begin());
    elapsed_ = 0;
    hasEnded_ = false;
    setFrame(found->frames.front());
}

void Sprite::play() {
    if (hasEnded_ || isPlaying() || isGone()) return;
    playback_ = g_stage->animate(*this, [this](double ms) { advance(ms); });
}

void Sprite::play(std::string_view name) {
    // With an unknown name the current sequence stays and simply plays on.
    setSequence(name);
    play();
}

void Sprite::pause() {
    playback_.cancel();
}

// A bounce shows each frame for as long as a forward pass does, and the frames at which it turns only once.
void Sprite::advance(double ms) {
    const Sequence& sequence = sequences_[current_];
    const std::size_t frames = sequence.frames.size();
    const bool bounces = sequence.loopDirection == LoopDirection::BOUNCE && frames > 1;
    // Four frames bounce as places 0 1 2 3 2 1, six steps a loop. The extra step in `allSteps`
    // brings a finite bounce back to its first frame, so one loop makes seven steps.
    const std::size_t stepsPerLoop = bounces ? 2 * (frames - 1) : frames;
    const std::size_t allSteps = stepsPerLoop * static_cast<std::size_t>(sequence.loopCount) + (bounces ? 1 : 0);

    elapsed_ += ms;
    // A bounce of four frames with a time of 400 has steps of 100 ms, and ends after 700 ms when
    // played once.
    const double stepTime = std::max(sequence.time, 1.0) / static_cast<double>(frames);
    const auto step = static_cast<std::size_t>((elapsed_ + TIME_TOLERANCE_MS) / stepTime);
    hasEnded_ = sequence.loopCount != FOREVER && step >= allSteps;

    const std::size_t place = (hasEnded_ ? allSteps - 1 : step) % stepsPerLoop;
    // On the way back places count down: with four frames, place 4 shows frame 6 - 4 = 2.
    setFrame(sequence.frames[place < frames ? place : stepsPerLoop - place]);
    if (!hasEnded_) return;

    // Must come before the handler, which may start another sequence that a later pause would
    // stop.
    pause();
    // A copy, because the handler may replace itself.
    if (const Callback handler = onEnded) handler();
}

}  // namespace zelkor
