// Loops of feet on the pillar's stone.

#include "audio/patches/materials.h"
#include "audio/patches/soundBank.h"

namespace forge {
namespace {

struct Gait {
    double pace;    // Seconds from one step to the next.
    double weight;  // Pitch of the heel.
    double sole;    // Pitch of the scuff.
    double grit;    // How much of the scuff is heard.
};

Signal step(const Gait& gait, double variation) {
    const double seconds = gait.pace * 0.4 * variation;
    return layers({{thump(seconds * 0.7, gait.weight * variation), 0.6},
                   {snap(seconds * 0.6, gait.weight * 4).lowPass(gait.sole)},
                   {debris(seconds * 0.7, 10, gait.sole * variation), gait.grit, seconds * 0.2}})
        .fade(0.002, 0);
}

Signal walk(const Gait& gait) {
    constexpr int STEPS = 6;
    // The pace is the seed, so a gait renders the same way each time, and changing its pace also
    // changes its irregularities.
    Dice dice(toSamples(gait.pace));
    Signal steps;
    for (int i = 0; i < STEPS; ++i) {
        const bool leading = i % 2 == 0;
        const Signal foot = step(gait, dice.between(0.94, 1.06) * (leading ? 1 : 1.12));
        // The delay is a share of the pace and above zero, so no step starts before the loop does.
        // At 0.28, step 3 lands between 0.846 and 0.862 s.
        steps.add(foot, leading ? 1 : 0.8, gait.pace * (i + dice.between(0.02, 0.08)));
    }
    // An even count keeps the feet alternating across the seam.
    return steps.wrapped(gait.pace * STEPS);
}

}  // namespace

void addFootsteps(SoundBank& bank) {
    bank.addLoop("footSteps1.mp3", level::STEPS, walk({0.28, 125, 2000, 0.4}));
    bank.addLoop("footSteps2.mp3", level::STEPS, walk({0.31, 100, 1400, 0.55}));
    bank.addLoop("footSteps3.mp3", level::STEPS, walk({0.255, 155, 3000, 0.3}));
    bank.addLoop("footStepsGnome.mp3", level::STEPS, walk({0.115, 330, 3600, 0.3}));
    bank.addLoop("footStepsSoft.mp3", level::STEPS, walk({0.34, 72, 600, 0.15}));
    bank.addLoop("footstepsGolem.mp3", level::DRONE, walk({0.56, 56, 950, 0.8}));
    bank.addLoop("footstepsHeavyRun.mp3", level::DRONE, walk({0.18, 76, 1300, 0.5}));
}

}  // namespace forge
