// The finished sound effects, and the levels that make their families sit together.
#pragma once

#include <map>
#include <string>

#include "audio/synth/mastering.h"

namespace forge {

// The battle music reaches the player at about -22 LUFS.
namespace level {
inline constexpr Level FANFARE{-14, -6};
inline constexpr Level SPEECH{-14, -6};
inline constexpr Level BLAST{-16, -7};
inline constexpr Level IMPACT{-19};
inline constexpr Level MAGIC{-19};
inline constexpr Level SCREAM{-19};
inline constexpr Level GRUNT{-21};
inline constexpr Level INTERFACE{-20};
inline constexpr Level SWING{-23};
inline constexpr Level SMALL{-25, -12};
// A button's click is as loud as the small sounds, but so short that only a higher ceiling lets it get there.
inline constexpr Level CLICK{-25, -6};
inline constexpr Level DRONE{-26, -12};
inline constexpr Level AMBIENCE{-30, -15};
inline constexpr Level STEPS{-35, -18};
}  // namespace level

// A finished sound, and whether the game plays it round and round.
struct Take {
    Signal sound;
    bool isLoop;
};

class SoundBank {
public:
    void add(const std::string& file, const Level& level, const Signal& sound) {
        sounds_[file] = {masterOneShot(sound, level), false};
    }

    void addLoop(const std::string& file, const Level& level, const Signal& loop) {
        sounds_[file] = {masterLoop({loop}, level).front(), true};
    }

    const std::map<std::string, Take>& sounds() const { return sounds_; }

private:
    std::map<std::string, Take> sounds_;
};

// One function for each file of patches.
void addCombat(SoundBank& bank);
void addCreatures(SoundBank& bank);
void addCries(SoundBank& bank);
void addFootsteps(SoundBank& bank);
void addInterface(SoundBank& bank);
void addMagic(SoundBank& bank);
void addSpeech(SoundBank& bank);
void addWorld(SoundBank& bank);

}  // namespace forge
