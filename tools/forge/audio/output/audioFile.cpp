#include "audio/output/audioFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "audio/output/programs.h"

namespace forge {
namespace {

constexpr std::size_t HEADER_BYTES = 44;
constexpr std::size_t SAMPLE_BYTES = 2;
constexpr double FULL_SCALE = 32767;

std::string littleEndian(std::size_t value, std::size_t bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

std::size_t numberAt(const std::string& text, std::size_t offset, std::size_t bytes) {
    std::size_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i)
        value |= std::size_t{static_cast<std::uint8_t>(text[offset + i])} << (8 * i);
    return value;
}

std::string chunk(const std::string& name, const std::string& content) {
    return name + littleEndian(content.size(), 4) + content;
}

void writeWav(const std::filesystem::path& path, const Channels& channels) {
    constexpr int PCM = 1;
    const std::size_t frameBytes = channels.size() * SAMPLE_BYTES;
    const std::string format = littleEndian(PCM, 2) + littleEndian(channels.size(), 2) + littleEndian(SAMPLE_RATE, 4) +
                               littleEndian(SAMPLE_RATE * frameBytes, 4) + littleEndian(frameBytes, 2) +
                               littleEndian(8 * SAMPLE_BYTES, 2);
    std::string frames;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Signal& channel : channels) {
            frames += littleEndian(std::lround(std::clamp(channel.samples()[i], -1.0, 1.0) * FULL_SCALE), SAMPLE_BYTES);
        }
    }
    std::ofstream file(path, std::ios::binary);
    file << chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", frames));
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeAudio(const std::filesystem::path& path, const Channels& channels) {
    std::filesystem::create_directories(path.parent_path());
    if (path.extension() == ".wav") return writeWav(path, channels);

    // Below 64 kbps a frame has no room for the tag that tells a decoder the exact length, and loops would gap.
    const std::string kilobits = channels.size() == 1 ? "112" : "160";
    const ScratchFile wav;
    writeWav(wav.path(), channels);
    runProgram({"lame", "--silent", "--noreplaygain", "--scale", "1", "-q", "2", "-b", kilobits, "--resample", "44.1",
                wav.path(), std::filesystem::absolute(path)});
}

Signal readWav(const std::filesystem::path& path) {
    constexpr std::size_t RATE_OFFSET = 24;
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (bytes.size() <= HEADER_BYTES || !bytes.starts_with("RIFF")) {
        throw std::runtime_error(path.string() + " holds no sound");
    }
    std::vector<double> samples;
    for (std::size_t at = HEADER_BYTES; at + SAMPLE_BYTES <= bytes.size(); at += SAMPLE_BYTES) {
        samples.push_back(static_cast<std::int16_t>(numberAt(bytes, at, SAMPLE_BYTES)) / FULL_SCALE);
    }
    return Signal(std::move(samples)).speed(static_cast<double>(numberAt(bytes, RATE_OFFSET, 4)) / SAMPLE_RATE);
}

}  // namespace forge
