/*
 * Turns lines of a text notation into one flat list of timed notes. Each line is a command with
 * its words: phrases and beats are kept by name, a section lays out one chord per step, and a part
 * copies phrases over the current section, resolving chord marks into pitches at once. This state
 * lasts from line to line and into files named by use, so order counts: the bar length before
 * phrases and sections, phrases before the parts that name them, a section before its parts.
 */
#include "audio/music/score.h"

#include <fmt/core.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#include "audio/music/harmony.h"

namespace forge {
namespace {

using Words = std::vector<std::string>;

// A note, a degree of the chord, "*" for the whole chord or "-" for a rest; in a beat, a drum's letter.
struct Mark {
    std::string symbol;
    int length;
};

using Phrase = std::vector<Mark>;

// What one instrument plays in one section.
struct Part {
    Phrase marks;
    int transposition = 0;
    double gain = 1;
};

// Throws a logic_error, as std::stoi and std::stod do for bad numbers, so read can catch them all
// in one place and add the file and line.
void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

int stepsIn(const Phrase& phrase) {
    int steps = 0;
    for (const Mark& mark : phrase) steps += mark.length;
    return steps;
}

// Splits at the first separator; a missing one and a trailing one both leave the second half
// empty.
std::pair<std::string, std::string> splitAt(char separator, const std::string& word) {
    const std::size_t place = word.find(separator);
    return {word.substr(0, place), place == std::string::npos ? "" : word.substr(place + 1)};
}

class ScoreReader {
public:
    void read(const std::filesystem::path& path) {
        std::ifstream file(path);
        require(file.is_open(), "cannot read " + path.string());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::istringstream stream(line);
            std::string command;
            if (!(stream >> command) || command.starts_with('#')) continue;
            try {
                obey(command, Words(std::istream_iterator<std::string>(stream), {}), path.parent_path());
            } catch (const std::logic_error& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), number, error.what()));
            }
        }
    }

    const Score& score() const { return score_; }

private:
    void obey(const std::string& command, const Words& words, const std::filesystem::path& folder) {
        require(!words.empty(), "'" + command + "' stands alone");
        const std::string& first = words.front();
        const Words rest(words.begin() + 1, words.end());
        // Looked up beside the file that names it. The nested read throws a runtime_error, which
        // the outer catch lets pass, so a mistake keeps the inner file's name and line.
        if (command == "use") return read(folder / first);
        if (command == "tempo") return setTempo(std::stod(first));
        if (command == "loudness") return setLoudness(std::stod(first));
        if (command == "bar") return setBar(std::stoi(first));
        // A new name starts an empty phrase and a known one is extended, so a phrase can run over
        // several lines.
        if (command == "phrase") return extendPhrase(phrases_[first], rest);
        if (command == "beat") return extendBeat(phrases_[first], rest);
        if (command == "section") return startSection(rest);
        addPart(command, readPart(words));
    }

    void setTempo(double quartersPerMinute) {
        require(quartersPerMinute > 0, "the tempo must be above zero");
        // A quarter note is four steps: at 120 a minute it lasts 0.5 seconds and a step 0.125.
        score_.stepSeconds = 60 / quartersPerMinute / 4;
    }

    void setLoudness(double loudness) { score_.loudness = loudness; }

    void setBar(int steps) {
        // startSection gives each half of a bar its own chord, so an odd bar would lose a step.
        require(steps > 0 && steps % 2 == 0, "a bar must have an even number of steps");
        barSteps_ = steps;
    }

    void requireBarLine(const Phrase& phrase) const {
        // Counts from the start of the whole phrase: in bars of 16, a break at 36 steps names bar
        // 3.
        require(stepsIn(phrase) % barSteps_ == 0,
                fmt::format("bar {} does not add up", stepsIn(phrase) / barSteps_ + 1));
    }

    void extendPhrase(Phrase& phrase, const Words& words) const {
        // A length holds for the words after it until another is given, and returns to 1 on each
        // line: C4:4 E4 G4:8 makes 4 + 4 + 8 steps.
        int length = 1;
        for (const std::string& word : words) {
            if (word == "|") {
                requireBarLine(phrase);
                continue;
            }
            const auto [symbol, steps] = splitAt(':', word);
            if (!steps.empty()) length = std::stoi(steps);
            require(length > 0, "'" + word + "' has no length");
            phrase.push_back({symbol, length});
        }
        requireBarLine(phrase);
    }

    void extendBeat(Phrase& beat, const Words& bars) const {
        for (const std::string& bar : bars) {
            for (const char letter : bar) beat.push_back({{letter == '.' ? '-' : letter}, 1});
            requireBarLine(beat);
        }
    }

    void startSection(const Words& bars) {
        sectionStart_ = score_.steps;
        chords_.clear();
        for (const std::string& bar : bars) {
            const auto [first, second] = splitAt(',', bar);
            // In a bar of 16, a word with a comma gives 8 steps to each chord; without one the
            // first chord fills both halves.
            chords_.insert(chords_.end(), barSteps_ / 2, Chord(first));
            chords_.insert(chords_.end(), barSteps_ / 2, Chord(second.empty() ? first : second));
        }
        score_.steps += sectionSteps();
    }

    int sectionSteps() const { return static_cast<int>(chords_.size()); }

    Part readPart(const Words& words) const {
        Part part;
        for (const std::string& word : words) {
            if (word.ends_with('%')) {
                part.gain = std::stod(word) / 100;
            } else if (word.starts_with('+') || word.starts_with('-')) {
                part.transposition = std::stoi(word);
            } else {
                const auto [name, times] = splitAt('*', word);
                require(phrases_.contains(name), "there is no phrase '" + name + "'");
                const Phrase& phrase = phrases_.at(name);
                for (int left = times.empty() ? 1 : std::stoi(times); left > 0; --left) {
                    part.marks.insert(part.marks.end(), phrase.begin(), phrase.end());
                }
            }
        }
        return part;
    }

    void addPart(const std::string& player, const Part& part) {
        // The test for emptiness comes first, as it guards the division. Lengths are above zero,
        // so a part of 32 steps is played twice in a section of 64.
        require(!part.marks.empty() && sectionSteps() % stepsIn(part.marks) == 0, "the part does not fit its section");
        for (int step = 0; step < sectionSteps();) {
            for (const Mark& mark : part.marks) {
                if (mark.symbol != "-") addMark(player, part, mark, step);
                step += mark.length;
            }
        }
    }

    void addMark(const std::string& player, const Part& part, const Mark& mark, int step) {
        const Instrument& instrument = player == "drums" ? findDrum(mark.symbol.front()) : findInstrument(player);
        const auto add = [&](int pitch, int length) {
            score_.notes.push_back({&instrument, pitch + part.transposition, sectionStart_ + step, length, part.gain});
        };
        if (player == "drums") return add(instrument.lowest, mark.length);
        if (std::isupper(static_cast<unsigned char>(mark.symbol[0]))) return add(parsePitch(mark.symbol), mark.length);

        // What follows the chord is played anew when the chord changes under it.
        const Chord& chord = chords_[step];
        // In a bar of 16 split between two chords, a mark of 12 steps at its start sounds for 8
        // here; the call below gives the other 4 to the second chord. Since parts fill the section
        // exactly, the index stays inside chords_.
        int length = 1;
        while (length < mark.length && chords_[step + length] == chord) ++length;
        if (mark.symbol == "*") {
            for (const int pitch : chord.voicing(instrument.lowest)) add(pitch, length);
        } else {
            add(chord.tone(std::stoi(mark.symbol), instrument.lowest), length);
        }
        if (length < mark.length) addMark(player, part, {mark.symbol, mark.length - length}, step + length);
    }

    Score score_;
    int barSteps_ = 16;
    std::map<std::string, Phrase> phrases_;
    int sectionStart_ = 0;
    std::vector<Chord> chords_;  // One for each step of the current section.
};

}  // namespace

Score readScore(const std::filesystem::path& path) {
    ScoreReader reader;
    reader.read(path);
    const Score& score = reader.score();
    require(score.stepSeconds > 0 && !score.notes.empty(), path.string() + " needs a tempo and some notes");
    return score;
}

}  // namespace forge
