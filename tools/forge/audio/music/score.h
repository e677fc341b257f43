// Reads the notation of the tunes (see scores/README.md) into a list of notes.
#pragma once

#include <filesystem>
#include <vector>

#include "audio/music/instruments.h"

namespace forge {

// Times are in steps; a step is a sixteenth note.
struct Note {
    const Instrument* instrument;
    int pitch;
    int start;
    int length;
    double gain;
};

struct Score {
    double stepSeconds = 0;
    int steps = 0;
    double loudness = -15;  // LUFS of the loudest passage.
    std::vector<Note> notes;
};

// Throws with the file and the line of a mistake, such as a bar that does not add up.
Score readScore(const std::filesystem::path& path);

}  // namespace forge
