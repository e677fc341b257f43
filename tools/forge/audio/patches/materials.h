// The stuff that patches are layered from: air, flesh, steel, wood, bone, glass, water and fire.
#pragma once

#include "audio/synth/sources.h"

namespace forge {

// The first instant of a contact.
Signal snap(double seconds, double centre);
// The weight behind a blow, with overtones so that small loudspeakers carry it.
Signal thump(double seconds, double pitch);
Signal boom(double seconds, double pitch);
Signal rumble(double seconds, const Curve& cutoff);
Signal whoosh(double seconds, const Curve& centre, const Curve& level = {0.1, 0.6, 1, 0.4, 0.1, 0},
              double resonance = 2.5);

Signal steel(double seconds, double pitch);
Signal wood(double seconds, double pitch);
Signal glass(double seconds, double pitch);
// A tuned, friendly note.
Signal chime(double seconds, double pitch);
Signal bubble(double seconds, double pitch);

// Clouds that start dense and die away.
Signal debris(double seconds, int count, double pitch);
Signal splinters(double seconds, int count, double pitch);
Signal sparkle(double seconds, int count, double pitch);
Signal squelch(double seconds, double pitch);

// Steady: the roar of flames and their crackle.
Signal fire(double seconds, const Curve& brightness);

}  // namespace forge
