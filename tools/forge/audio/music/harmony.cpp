/*
 * Turns names of notes and chords into semitones. A name is split into a semitone and the text
 * after it, which parsePitch reads as an octave and Chord as a quality; chord notes are then
 * intervals raised to a lowest pitch.
 */
#include "audio/music/harmony.h"

#include <map>
#include <stdexcept>

namespace forge {
namespace {

constexpr int OCTAVE = 12;

struct Spelling {
    int semitone;
    std::string rest;
};

Spelling spell(const std::string& name) {
    // A letter's place in the string is its semitone: C is 0, E 4, F 5. An empty name would be
    // found at 0, hence the separate check.
    const std::size_t natural = std::string_view("C D EF G A B").find(name.substr(0, 1));
    if (name.empty() || natural == std::string_view::npos) throw std::invalid_argument("'" + name + "' is no note");
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return {static_cast<int>(natural) + accidental, name.substr(accidental == 0 ? 1 : 2)};
}

int firstFrom(int lowest, int semitone) {
    // The second modulo keeps the step upwards: from 55 to semitone 0, -7 becomes 5, giving 60.
    return lowest + ((semitone - lowest) % OCTAVE + OCTAVE) % OCTAVE;
}

}  // namespace

int parsePitch(const std::string& name) {
    const Spelling spelling = spell(name);
    return spelling.semitone + OCTAVE * (std::stoi(spelling.rest) + 1);
}

Chord::Chord(const std::string& name) {
    static const std::map<std::string, std::vector<int>> QUALITIES{
        {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"dim", {0, 3, 6}}, {"sus", {0, 5, 7}}};
    const Spelling spelling = spell(name);
    const auto quality = QUALITIES.find(spelling.rest);
    if (quality == QUALITIES.end()) throw std::invalid_argument("'" + name + "' is no chord");
    root_ = spelling.semitone;
    intervals_ = quality->second;
}

int Chord::tone(int degree, int lowest) const {
    constexpr int SCALE = 7;
    const int step = (degree - 1) % SCALE;
    if (step != 0 && step != 2 && step != 4) throw std::invalid_argument(std::to_string(degree) + " is not in a chord");
    return firstFrom(lowest, root_) + intervals_[step / 2] + OCTAVE * ((degree - 1) / SCALE);
}

std::vector<int> Chord::voicing(int lowest) const {
    std::vector<int> pitches;
    // Each note is placed on its own, so the result may be unsorted: F from 55 gives 65, 57, 60.
    for (const int interval : intervals_) pitches.push_back(firstFrom(lowest, root_ + interval));
    return pitches;
}

}  // namespace forge
