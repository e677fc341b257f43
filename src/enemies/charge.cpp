/*
 * Knocks a creature out of a charger's path, partly away from the charger and partly to the side
 * on which it already stands.
 */
#include "enemies/charge.h"

#include "frame/moreMath.h"

namespace zelkor {

void sweepAside(const Creature& charger, Creature& victim, double force, const Sound& thud) {
    constexpr double SHARE = 0.8;
    if (!victim.canBePushed()) return;

    const Vec2 toVictim = hitDirection(charger.position(), victim.position());
    const Vec2 left = cross(charger.dir);
    // A victim dead ahead, where the dot is 0, goes to `left`.
    const Vec2 sweep = vectorNormalizedSafe(toVictim + (dot(left, toVictim) < 0 ? -left : left));
    victim.after(1, [&victim, force, sweep] { victim.pushAndStun(SHARE * force, sweep, true); });
    g_effects->play(EffectType::PUFF, victim);
    AM->play(thud);
}

}  // namespace zelkor
