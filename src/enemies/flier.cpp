/*
 * Runs the flight step after the common enemy step, then turns the sprite with the body.
 */
#include "enemies/flier.h"

#include "frame/clock.h"
#include "frame/moreMath.h"
#include "platform/random.h"
#include "settings.h"

namespace zelkor {

void Flier::enterFrame() {
    Npc::enterFrame();
    if (isGone() || !hasBody()) return;
    flightMechanics();
    sprite->rotation = rotation;
}

void Flier::pullDown(double share) {
    body()->setLinearVelocity(body()->linearVelocity() + Vec2{0, g_msPerFrame * g_fallingSpeed * share});
}

void Flier::spin(double impulse, double angularDamping) {
    if (!hasBody()) return;
    body()->setFixedRotation(false);
    body()->setAngularDamping(angularDamping);
    body()->applyAngularImpulse(oneChanceIn(2) ? impulse : -impulse);
}

double Flier::shade() const {
    // At 50 above its ground line this gives 0.5, from 90 up 0.1; with no ground line it is 0.9.
    return clamp(1 - (groundY_.value_or(y) - y) / 100, 0.1, 0.9);
}

}  // namespace zelkor
