// Renders every sound and tune of the game into an assets folder. Needs the programs lame and espeak-ng.

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "audio/music/performance.h"
#include "audio/output/audioFile.h"
#include "audio/patches/soundBank.h"

namespace {

namespace fs = std::filesystem;
using namespace forge;

// Fills the whole bank first and writes it afterwards; the key of each entry is its path below the
// folder, and the count returned is the size of the bank.
int writeSounds(const fs::path& folder) {
    SoundBank bank;
    for (const auto addFamily :
         {addCombat, addCreatures, addCries, addFootsteps, addInterface, addMagic, addSpeech, addWorld}) {
        addFamily(bank);
    }
    for (const auto& [file, take] : bank.sounds()) writeAudio(folder / file, {take.sound}, take.isLoop);
    return static_cast<int>(bank.sounds().size());
}

// Looks only at the scores directly in the folder, not in folders below it, and skips every other
// extension. "a/town.score" becomes "town.mp3" in the target folder, always written as a loop.
int writeMusic(const fs::path& scores, const fs::path& folder) {
    int written = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(scores)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".score") continue;
        writeAudio(folder / path.filename().replace_extension(".mp3"), perform(readScore(path)), true);
        ++written;
    }
    return written;
}

int run(int argc, char** argv) {
    CLI::App app{"Renders Zelkor's sounds and music."};
    std::string scores;
    std::string folder;
    std::string only;
    app.add_option("scores", scores, "The folder of scores")->required()->check(CLI::ExistingDirectory);
    app.add_option("folder", folder, "The assets folder")->required();
    app.add_option("--only", only, "Render only this")->check(CLI::IsMember({"sounds", "music"}));
    // Returns from here with CLI11's exit code on bad arguments or a request for help, so nothing
    // below runs with unchecked options.
    CLI11_PARSE(app, argc, argv);

    // Both tests ask for the other kind, so an empty option renders both, while "sounds" passes
    // the first test and fails the second.
    if (only != "music") fmt::print("{} sounds written\n", writeSounds(fs::path(folder) / "Sound"));
    if (only != "sounds") fmt::print("{} tunes written\n", writeMusic(scores, fs::path(folder) / "Music"));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "zelkor-forge-audio: {}\n", error.what());
        return 1;
    }
}
