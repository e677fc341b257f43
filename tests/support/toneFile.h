// Sound files for tests, whose every sample is known.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "platform/audio/audio.h"

namespace zelkor {

inline constexpr double TONE_LEVEL = 0.5;

// A sine of 90 samples to the wave, so that a tone of a multiple of 100 ms loops without a seam.
inline double toneSample(std::size_t frame) {
    return TONE_LEVEL * std::sin(2 * std::numbers::pi * static_cast<double>(frame) / 90);
}

// Writes the tone as a mono WAV file, and answers its full path, which loads like a resource's.
inline std::string writeTone(const std::filesystem::path& file, int ms) {
    const std::uint32_t frames = ms * Audio::SAMPLE_RATE / 1000;
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](int bytes, std::initializer_list<std::uint32_t> values) {
        for (std::uint32_t value : values) {
            for (int byte = 0; byte < bytes; ++byte) out.put(static_cast<char>(value >> 8 * byte));
        }
    };
    out << "RIFF";
    put(4, {36 + 2 * frames});
    out << "WAVEfmt ";
    put(4, {16});    // the size of the format
    put(2, {1, 1});  // uncompressed, one channel
    put(4, {Audio::SAMPLE_RATE, 2 * Audio::SAMPLE_RATE});
    put(2, {2, 16});  // bytes and bits to the sample
    out << "data";
    put(4, {2 * frames});
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        put(2, {static_cast<std::uint32_t>(std::lround(toneSample(frame) * INT16_MAX))});
    }
    return file;
}

}  // namespace zelkor
