// The sounds of buttons and menus, which are heard also while the game is paused or over.
#pragma once

#include <string_view>

#include "frame/audioManager.h"

namespace zelkor {

inline constexpr std::string_view PAID_SOUND = "Sound/chime.mp3";
inline constexpr std::string_view REFUSED_SOUND = "Sound/error.mp3";

inline void playMenuSound(const Sound& sound) {
    AM->play(sound, {}, SoundType::UI);
}

inline void playMenuSound(std::string_view path) {
    AM->playOnce(path, {}, SoundType::UI);
}

}  // namespace zelkor
