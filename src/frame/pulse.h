// Pulses make a node breathe: its size or its opacity swells and falls back.
#pragma once

#include <optional>

#include "platform/display/node.h"

namespace zelkor {

// Kept beside the node by whoever steps it each frame.
struct Pulse {
    double pulseScaleX = 0.03;  // added at the top of the swell
    double pulseScaleY = 0.03;
    double pulseInterval = 1.5;  // seconds
    double alphaAmount = 0.75;
    bool bPulse = false;  // true once it is prepared
    Vec2 originalScale{1, 1};
    double currentPulse = 0;  // ms into the period
};

// Prepares a pulse about the node's present scale.
void pulseObjScale(const Node& node, Pulse& pulse, std::optional<double> amount = std::nullopt,
                   std::optional<double> interval = std::nullopt);
void pulseObjAlpha(Pulse& pulse, std::optional<double> interval = std::nullopt);
void stopPulse(Node& node, Pulse& pulse);

// Steps a frame, and answers how far the pulse has swollen: from 0 to 1 at mid-period, and back, along a parabola.
double advancePulse(Pulse& pulse);
void pulseObjOnFrame(Node& node, Pulse& pulse);
void pulseObjAlphaOnFrame(Node& node, Pulse& pulse);

// Needs no frame step: tweens the scale to `b`, then to `a`, each in `time` ms, until the node's tweens are cancelled.
void pulseScaleOBJForever(Node& node, double a = 1, double b = 1.2, double time = 600);

}  // namespace zelkor
