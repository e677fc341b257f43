/*
 * Steps pulses by a frame's length and applies them to a node's scale or opacity. A pulse is
 * prepared first, since the frame functions skip one that is not. Both of them advance the same
 * counter, so one Pulse driven through both would run at double speed.
 */
#include "frame/pulse.h"

#include <algorithm>

#include "frame/clock.h"

namespace zelkor {

double advancePulse(Pulse& pulse) {
    const double period = pulse.pulseInterval * 1000;
    pulse.currentPulse += g_msPerFrame;
    if (pulse.currentPulse > period) pulse.currentPulse = 0;
    const double phase = 2 * pulse.currentPulse / period;
    // At 375 ms of a 1500 ms period the phase is 0.5 and the result 0.75.
    return phase * (2 - phase);
}

void pulseObjScale(const Node& node, Pulse& pulse, std::optional<double> amount, std::optional<double> interval) {
    pulseObjAlpha(pulse, interval);
    if (amount) pulse.pulseScaleX = pulse.pulseScaleY = *amount;
    // The scale is read here, so stop a running pulse first, or its swollen size becomes the new
    // base.
    pulse.originalScale = {node.xScale, node.yScale};
}

void pulseObjAlpha(Pulse& pulse, std::optional<double> interval) {
    if (interval) pulse.pulseInterval = *interval;
    pulse.currentPulse = 0;
    pulse.bPulse = true;
}

void stopPulse(Node& node, Pulse& pulse) {
    node.setScale(pulse.originalScale.x, pulse.originalScale.y);
    pulse.currentPulse = 0;
    pulse.bPulse = false;
}

void pulseObjOnFrame(Node& node, Pulse& pulse) {
    if (!pulse.bPulse) return;
    const Vec2 scale = pulse.originalScale + Vec2{pulse.pulseScaleX, pulse.pulseScaleY} * advancePulse(pulse);
    node.setScale(scale.x, scale.y);
}

void pulseObjAlphaOnFrame(Node& node, Pulse& pulse) {
    // With an alphaAmount of 0.75, opacity runs from 0.25 up to 1.
    if (pulse.bPulse) node.alpha = std::clamp(1 - pulse.alphaAmount * (1 - advancePulse(pulse)), 0.0, 1.0);
}

void pulseScaleOBJForever(Node& node, double a, double b, double time) {
    // Swapping the two scales makes the next leg go back.
    node.tween({.time = time, .scale = b, .onComplete = [=, &node] { pulseScaleOBJForever(node, b, a, time); }});
}

}  // namespace zelkor
