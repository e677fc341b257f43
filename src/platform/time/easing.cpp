#include "platform/time/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelkor {
namespace {

// Each family is written as its slow start; the other two forms are made from that.
using Curve = double (*)(double share);

double quad(double t) {
    return t * t;
}

double expo(double t) {
    constexpr double DOUBLINGS = 10;
    return (std::exp2(DOUBLINGS * t) - 1) / (std::exp2(DOUBLINGS) - 1);
}

double circ(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double back(double t) {
    constexpr double PULL = 1.70158;  // swings back by a tenth of the way
    return t * t * ((PULL + 1) * t - PULL);
}

double elastic(double t) {
    constexpr double PERIOD = 0.3;
    return expo(t) * std::cos((1 - t) * 2 * std::numbers::pi / PERIOD);
}

// A dropped ball, played backwards: each hop lasts half as long as the one before.
double bounce(double t) {
    constexpr double FALLS = 2.75;  // the whole takes this many times as long as the first fall
    const double time = (1 - t) * FALLS;
    const auto hop = [time](double top, double half) { return half * half - (time - top) * (time - top); };
    return std::max({hop(0, 1), hop(1.5, 0.5), hop(2.25, 0.25), hop(2.625, 0.125)});
}

double out(Curve curve, double t) {
    return 1 - curve(1 - t);
}

double inOut(Curve curve, double t) {
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

double ease(Easing easing, double share) {
    if (share <= 0) return 0;
    if (share >= 1) return 1;
    switch (easing) {
        case Easing::LINEAR: break;
        case Easing::IN_QUAD: return quad(share);
        case Easing::OUT_QUAD: return out(quad, share);
        case Easing::IN_OUT_QUAD: return inOut(quad, share);
        case Easing::IN_EXPO: return expo(share);
        case Easing::OUT_EXPO: return out(expo, share);
        case Easing::IN_OUT_EXPO: return inOut(expo, share);
        case Easing::OUT_CIRC: return out(circ, share);
        case Easing::IN_BACK: return back(share);
        case Easing::OUT_BACK: return out(back, share);
        case Easing::IN_OUT_BACK: return inOut(back, share);
        case Easing::IN_ELASTIC: return elastic(share);
        case Easing::OUT_ELASTIC: return out(elastic, share);
        case Easing::IN_OUT_ELASTIC: return inOut(elastic, share);
        case Easing::OUT_BOUNCE: return out(bounce, share);
        case Easing::IN_OUT_BOUNCE: return inOut(bounce, share);
    }
    return share;
}

}  // namespace zelkor
