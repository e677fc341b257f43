/*
 * Shows a backdrop with clouds drifting in layers over it, and glides their colours from one
 * random pair to the next. The far colour tints the backdrop, and each layer gets a blend of far
 * and near by its height. Movement and colour are stepped apart: `enterFrame` only moves the
 * clouds, while a glide set up by `changeSkyColor` advances by calls of `changeSkyColorOverTime`,
 * which the pillar makes in its own frame step.
 */
#include "arena/sky.h"

#include <algorithm>
#include <cmath>

#include "frame/clock.h"
#include "platform/display/stage.h"
#include "platform/random.h"
#include "settings.h"

namespace zelkor {

Ref<Sky> g_sky;

namespace {

constexpr double BACKDROP_HEIGHT = 504;
constexpr Vec2 CLOUD_SIZE{160, 32};
constexpr int CLOUD_FRAMES = 4;
constexpr int MAX_REDRAWS = 50;

// In units per ms, for each unit of the sky's speed.
double driftAt(int depth) {
    // The cube spreads the layers: 0.00202 at depth 0 and about 0.0569 at depth 14.
    return (2.02 + 0.02 * depth * depth * depth) * 0.001;
}

Color mix(Color from, Color to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share)};
}

// In the component in which they differ most.
double difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Color drawBrighterThan(Color darkest) {
    return {random(darkest.r, 255), random(darkest.g, 255), random(darkest.b, 255)};
}

Color drawFarColor(Color unlike) {
    constexpr double CONTRAST = 30;
    Color color = drawBrighterThan({180, 200, 180});
    // After 50 redraws the last colour is taken, however alike it is.
    for (int i = 0; i < MAX_REDRAWS && difference(color, unlike) <= CONTRAST; ++i) {
        color = drawBrighterThan({190, 200, 180});
    }
    return color;
}

// Each redraw asks for a little less contrast.
Color drawNearColor(Color unlike) {
    constexpr Color DARKEST{190, 210, 190};
    constexpr double CONTRAST = 60;
    Color color = drawBrighterThan(DARKEST);
    // Beside a far colour of (220, 230, 220) no component can differ by more than 35, so a
    // contrast of 60 is out of reach; the falling demand can first be met at i = 26.
    for (int i = 0; i < MAX_REDRAWS && difference(color, unlike) <= CONTRAST - i; ++i) {
        color = drawBrighterThan(DARKEST);
    }
    return color;
}

}  // namespace

Sky::Sky() : backdrop_(&add<Image>("Art/sky.png")) {
    backdrop_->filter = Filter::LINEAR;
    backdrop_->setScale(screen().bounds.width() / backdrop_->width(), BACKDROP_HEIGHT / backdrop_->height());
    backdrop_->setPosition(screen().contentCenter() - Vec2{0, 50});

    const Sheet sheet("Art/cloudSheet.png", CLOUD_SIZE, CLOUD_FRAMES, {CLOUD_SIZE.x, CLOUD_SIZE.y * CLOUD_FRAMES});
    const int frameOffset = random(1, CLOUD_FRAMES);
    for (int i = 1; i <= g_performance.numClouds; ++i) {
        // Clouds that follow one another in a layer are 15 apart in i, which shifts the frame by 3
        // of 4, so neighbours differ in their picture.
        addCloud(sheet, (i + frameOffset) % CLOUD_FRAMES + 1, i % LAYERS);
    }
}

// The nearer its layer, the larger, lower and denser a cloud is.
void Sky::addCloud(const Sheet& sheet, int frame, int depth) {
    constexpr double BAND_LEFT = -80, BAND_RIGHT = 570, BAND_TOP = 105;
    Image& image = add<Image>(sheet, frame);
    image.filter = Filter::LINEAR;
    const double scale = 0.6 + (0.01 * random(2, 10) + 0.12) * depth;
    image.setScale(oneChanceIn(2) ? -scale : scale, scale);

    // A wide cloud needs a longer path, so that it doesn't jump in view: with a left bound of 0, a
    // scale of 2 gives 80, and x runs from -160 to 650.
    const double overhang = CLOUD_SIZE.x * (scale - 1) / 2 - screen().bounds.left;
    const Cloud cloud{.image = &image, .start = BAND_LEFT - overhang, .ending = BAND_RIGHT + overhang};
    Layer& layer = layers_[depth];
    const int perLayer = g_performance.numClouds / LAYERS;
    image.x = std::lerp(cloud.start, cloud.ending, static_cast<double>(layer.clouds.size()) / perLayer);
    image.y = BAND_TOP + 5.7 * std::pow(depth, 1.35);
    image.alpha = 0.6 + 0.03 * depth;
    if (depth == LAYERS - 1) {
        image.y += CLOUD_SIZE.y * scale / 10;
        image.alpha = 0.9;
    }
    layer.baseY = std::max(layer.baseY, image.y);
    layer.clouds.push_back(cloud);
}

void Sky::enterFrame() {
    constexpr double CRUISING_SPEED = 3;
    constexpr double SLOWING_PER_MS = 0.005;
    for (int depth = 0; depth < LAYERS; ++depth) {
        const double step = g_msPerFrame * speed_ * driftAt(depth);
        for (const Cloud& cloud : layers_[depth].clouds) {
            cloud.image->x += step;
            if (cloud.image->x > cloud.ending) cloud.image->x = cloud.start;
        }
    }
    // From 30 down to 3 takes 5400 ms.
    speed_ = std::max(CRUISING_SPEED, speed_ - g_msPerFrame * SLOWING_PER_MS);
}

void Sky::changeSkyColor(bool instant) {
    farTarget_ = drawFarColor(far_);
    // Drawn second, as it must contrast with the new far colour.
    nearTarget_ = drawNearColor(farTarget_);
    colorShift_ = true;
    if (!instant) return;
    far_ = farTarget_;
    tint();
}

bool Sky::changeSkyColorOverTime() {
    constexpr double SHARE_PER_MS = 0.0004;
    constexpr double CLOSE_ENOUGH = 5;
    if (!colorShift_) return false;
    // Each frame covers a share of what is left, so the glide slows as it goes: a gap of 50
    // shrinks to 5 in about 5.8 s. The glide ends there, with the last bit left uncovered.
    far_ = mix(far_, farTarget_, g_msPerFrame * SHARE_PER_MS);
    near_ = mix(near_, nearTarget_, g_msPerFrame * SHARE_PER_MS);
    tint();
    colorShift_ = std::max(difference(far_, farTarget_), difference(near_, nearTarget_)) >= CLOSE_ENOUGH;
    return true;
}

void Sky::tint() {
    backdrop_->fillColor = far_;
    const double topY = layers_.front().baseY;
    const double bottomY = layers_.back().baseY;
    for (const Layer& layer : layers_) {
        // y grows downwards, so `topY - bottomY` is negative. The 20 gives layers within 20 units
        // of the lowest the pure near colour, and the square keeps the middle ones close to it:
        // 0.5 becomes 0.25.
        const double distance = std::clamp((layer.baseY - bottomY + 20) / (topY - bottomY), 0.0, 1.0);
        const Color color = mix(near_, far_, distance * distance);
        for (const Cloud& cloud : layer.clouds) cloud.image->fillColor = color;
    }
}

void Sky::setPartialColor(Shape& shape) const {
    constexpr double SHARE = 0.37;
    shape.fillColor = mix(Color{}, near_, SHARE);
}

}  // namespace zelkor
