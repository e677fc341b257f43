// Sounds as files: 16-bit WAV, and MP3 made from it by lame.
#pragma once

#include <filesystem>

#include "audio/synth/mastering.h"

namespace forge {

// Writes WAV or MP3, as the extension says. A loop's end leads into its start.
void writeAudio(const std::filesystem::path& path, const Channels& channels, bool isLoop);

// Reads a mono 16-bit WAV with the plain 44-byte header, converted to the synthesiser's rate.
Signal readWav(const std::filesystem::path& path);

}  // namespace forge
