// A value that moves over the length of a sound: a pitch, a cutoff or a gain.
#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

namespace forge {

// Its points are spread evenly from the start of the sound (progress 0) to the end (progress 1).
class Curve {
public:
    Curve(double constant) : points_{constant} {}
    Curve(std::initializer_list<double> points) : points_(points) {}
    explicit Curve(std::vector<double> points) : points_(std::move(points)) {}

    // Moves in straight lines, which suits gains.
    double linear(double progress) const {
        const Span span = spanAt(progress);
        return std::lerp(span.from, span.to, span.fraction);
    }

    // Moves by equal ratios, which suits frequencies. Every point must be above zero.
    double geometric(double progress) const {
        const Span span = spanAt(progress);
        return span.from == span.to ? span.from : span.from * std::pow(span.to / span.from, span.fraction);
    }

    Curve operator*(double factor) const {
        Curve scaled = *this;
        for (double& point : scaled.points_) point *= factor;
        return scaled;
    }

private:
    struct Span {
        double from, to, fraction;
    };

    Span spanAt(double progress) const {
        const double place = progress * static_cast<double>(points_.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        if (index + 1 >= points_.size()) return {points_.back(), points_.back(), 0};
        return {points_[index], points_[index + 1], place - static_cast<double>(index)};
    }

    std::vector<double> points_;
};

}  // namespace forge
