#include "audio/output/audioFile.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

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

// The CRC that guards lame's tag.
unsigned checksum(std::string_view bytes) {
    constexpr unsigned POLYNOMIAL = 0xA001;
    unsigned crc = 0;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? (crc >> 1) ^ POLYNOMIAL : crc >> 1;
    }
    return crc;
}

// Has a decoder drop `extra` more samples at each end, through the tag in which lame tells it what to drop.
void trimMore(const std::filesystem::path& path, std::size_t extra) {
    constexpr std::size_t FIRST_FRAME = 1024;
    constexpr std::size_t TRIMS_AT = 21;     // from the tag's start: 12 bits of delay, then 12 of padding
    constexpr std::size_t CHECKSUM_AT = 34;  // which covers the frame up to here
    constexpr std::size_t MOST = 0xFFF;
    std::string bytes;
    {
        std::ifstream file(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    const std::size_t tag = bytes.find("LAME", bytes.find("Info"));
    if (tag == std::string::npos || tag + CHECKSUM_AT + 2 > std::min(bytes.size(), FIRST_FRAME)) {
        throw std::runtime_error(path.string() + " has no tag for its length");
    }
    std::size_t trims = 0;
    for (std::size_t i = 0; i < 3; ++i) trims = trims << 8 | static_cast<std::uint8_t>(bytes[tag + TRIMS_AT + i]);
    const std::size_t delay = (trims >> 12) + extra;
    const std::size_t padding = (trims & MOST) + extra;
    if (delay > MOST || padding > MOST) throw std::runtime_error(path.string() + " cannot be trimmed so far");
    const std::size_t both = delay << 12 | padding;
    for (std::size_t i = 0; i < 3; ++i) bytes[tag + TRIMS_AT + i] = static_cast<char>(both >> (8 * (2 - i)));
    const unsigned crc = checksum(std::string_view(bytes).substr(0, tag + CHECKSUM_AT));
    bytes[tag + CHECKSUM_AT] = static_cast<char>(crc >> 8);
    bytes[tag + CHECKSUM_AT + 1] = static_cast<char>(crc);
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeAudio(const std::filesystem::path& path, const Channels& channels, bool isLoop) {
    std::filesystem::create_directories(path.parent_path());
    if (path.extension() == ".wav") return writeWav(path, channels);

    // The encoder hears silence before the first sample and after the last, and its answer to that jump spreads
    // into the sound. So a loop is encoded with a frame of itself on either side, which the decoder drops.
    constexpr std::size_t CONTEXT = 1152;
    Channels encoded = channels;
    if (isLoop) {
        for (Signal& channel : encoded) channel = surrounded(channel, toSeconds(CONTEXT));
    }
    // Below 64 kbps a frame has no room for the tag that tells a decoder the exact length, and loops would gap.
    const std::string kilobits = channels.size() == 1 ? "112" : "160";
    const ScratchFile wav;
    writeWav(wav.path(), encoded);
    runProgram({"lame", "--silent", "--noreplaygain", "--scale", "1", "-q", "2", "-b", kilobits, "--resample", "44.1",
                wav.path(), std::filesystem::absolute(path)});
    if (isLoop) trimMore(path, CONTEXT);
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
