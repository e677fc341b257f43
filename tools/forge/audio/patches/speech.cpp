// The lines that heroes and enemies speak.

#include "audio/patches/soundBank.h"
#include "audio/voice/speaker.h"

namespace forge {
namespace {

// A second take, a shade slower, thickens the voice; then it rings out over the clouds.
Signal proclaimed(const Signal& line) {
    return layers({{line}, {line.speed(0.994).lowPass(2500), 0.3, 0.012}}).echo(0.21, 0.16).reverb(1.3, 0.22);
}

// The words, a breath, and the name with all the weight on it.
Signal oath(const Speaker& speaker, const std::string& words) {
    constexpr double BREATH = 0.14;
    const Signal opening = say(speaker, words);
    return proclaimed(layers({{opening, 0.85}, {say(speaker, "[[z'Elk,o@r]]!", 12), 1, opening.seconds() + BREATH}}));
}

void addOaths(SoundBank& bank, const std::string& hero, const Speaker& speaker) {
    bank.add("IWillBecomeZelkor" + hero + ".mp3", level::SPEECH, oath(speaker, "I will become,"));
    bank.add("IAmZelkor" + hero + ".mp3", level::SPEECH, oath(speaker, "[['aI 'am]],"));
}

Signal shout(const Speaker& speaker, const std::string& word) {
    return say(speaker, word).reverb(0.6, 0.2);
}

}  // namespace

void addSpeech(SoundBank& bank) {
    const Speaker hero{.voice = "en+m3", .pitch = 48, .wordsPerMinute = 160, .tapeSpeed = 0.9, .grit = 2};
    const Speaker barbarian{"en-gb-scotland+m1", 42, 175, 0.78, 3.5, 0.45};
    const Speaker valkyrie{"en+f3", 58, 145, 0.98, 1.8};
    const Speaker ninja{"en-us+whisper", 40, 160, 0.94, 1.6};
    const Speaker soldier{"en+m3", 80, 115, 0.92, 4, 0.3};
    const Speaker zealot{"en-gb-x-rp+m2", 92, 125, 1.04, 3.2, 0.2};

    addOaths(bank, "", hero);
    addOaths(bank, "Barbarian", barbarian);
    addOaths(bank, "Valkyrie", valkyrie);
    addOaths(bank, "Ninja", ninja);
    bank.add("iGrowInPower.mp3", level::SPEECH, proclaimed(say(hero, "I grow in power!")));
    bank.add("die.mp3", level::BLAST, shout(soldier, "Die!"));
    bank.add("heathen.mp3", level::BLAST, shout(zealot, "Heathen!"));
    bank.add("heretic.mp3", level::BLAST, shout(zealot, "Heretic!"));
    bank.add("shame.mp3", level::BLAST, shout(zealot, "Shame!"));
}

}  // namespace forge
