// The names of notes and chords, as MIDI note numbers.
#pragma once

#include <string>
#include <vector>

namespace forge {

// "C4" is 60; "F#3" and "Bb5" likewise.
int parsePitch(const std::string& name);

class Chord {
public:
    // A root and one of: nothing (major), "m", "dim", "sus".
    explicit Chord(const std::string& name);

    // Degree 1, 3 or 5, or the same in higher octaves (8, 10, 12, 15...), over the first root from `lowest` up.
    int tone(int degree, int lowest) const;

    // All its notes within the octave from `lowest`, so that one chord moves smoothly into the next.
    std::vector<int> voicing(int lowest) const;

    bool operator==(const Chord&) const = default;

private:
    int root_;
    std::vector<int> intervals_;
};

}  // namespace forge
