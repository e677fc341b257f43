/*
 * Has espeak-ng speak the words into a scratch file, then reads it back and shapes it: silence
 * trimmed, tape speed changed, treble lifted, growl and grit added, and the peak brought to 1.
 */
#include "audio/voice/speaker.h"

#include "audio/output/audioFile.h"
#include "audio/output/programs.h"

namespace forge {

Signal say(const Speaker& speaker, const std::string& words, int emphasis) {
    constexpr double GROWL_RATE = 47;
    const ScratchFile wav;
    // At 160 words a minute, an emphasis of 5 asks for 150 and a pitch 5 higher.
    runProgram({"espeak-ng", "-v", speaker.voice, "-a", "70", "-p", std::to_string(speaker.pitch + emphasis), "-s",
                std::to_string(speaker.wordsPerMinute - 2 * emphasis), "-w", wav.path(), words});
    Signal speech = readWav(wav.path()).trimmed(45).speed(speaker.tapeSpeed).highPass(70);
    // Consonants must carry over the music.
    speech.add(speech.highPass(2200), 0.8);
    return speech.tremolo(GROWL_RATE, speaker.growl).drive(speaker.grit).fade(0.003, 0.02).normalized();
}

}  // namespace forge
