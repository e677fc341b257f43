#include "frame/effects.h"

#include <array>

#include "frame/sounds.h"
#include "frame/tweenChain.h"
#include "platform/random.h"

namespace zelkor {

Effects* g_effects;

namespace {

// What an effect is played on.
struct Target {
    GameObject& object;
    Group& view;  // the object itself when it has no view
    Group& background;

    Vec2 frontEdge() const { return object.position() + object.dir * object.radius; }
};

void animate(EffectSprite& sprite, std::vector<TweenParams> steps) {
    tweenInTurn(sprite, std::move(steps), [&sprite] { sprite.returnToPool(); });
}

void glowInBackground(EffectSprite& sprite, const Target& target, Vec2 position, double scale) {
    target.background.insert(sprite);
    sprite.blendMode = BlendMode::ADD;
    sprite.setPosition(position);
    sprite.setScale(oneChanceIn(2) ? -1 : scale, scale);
}

void attach(EffectSprite& sprite, const Target& target, Vec2 anchor, Vec2 position) {
    target.view.insert(sprite);
    sprite.place(anchor, position);
}

void playSpark(EffectSprite& sprite, const Target& target) {
    glowInBackground(sprite, target, target.frontEdge() - Vec2{0, 5}, 0.1);
    const double peak = sprite.y - 2;
    animate(sprite, {{.time = static_cast<double>(random(150, 200)), .y = peak, .scale = 1.5},
                     {.time = 300, .y = peak + 9, .alpha = 0, .easing = Easing::OUT_QUAD}});
}

void playPuff(EffectSprite& sprite, const Target& target) {
    sprite.rotation = random(0, 360);
    glowInBackground(sprite, target, target.frontEdge(), 1);
    const double side = sprite.xScale;
    animate(
        sprite,
        {{.time = 300, .y = sprite.y - 4, .xScale = 1.5 * side, .yScale = 1.5},
         {.time = 300, .y = sprite.y, .xScale = 2.7 * side, .yScale = 2.7, .alpha = 0, .easing = Easing::OUT_EXPO}});
}

void playStun(EffectSprite& sprite, const Target& target) {
    attach(sprite, target, Anchor::BOTTOM_CENTER, {0, 8.5 - target.object.radius});
    sprite.setScale(2.5, 2);
    sprite.alpha = 0;
    sprite.tween({.time = 150, .alpha = 0.4});
}

void playFlame(EffectSprite& sprite, const Target& target) {
    attach(sprite, target, Anchor::BOTTOM_CENTER, {0, target.object.radius + 1});
    sprite.setScale(2);
    sprite.alpha = 0;
    sprite.tween({.time = 550, .alpha = 0.5});
}

void playBloodGusher(EffectSprite& sprite, const Target& target) {
    attach(sprite, target, Anchor::BOTTOM_CENTER, {0, 1.5});
    sprite.rotation = random(-20, 20);
    const double radius = target.object.radius;
    animate(sprite, {{.time = 150, .scale = 1},
                     {.time = 900, .delay = 220, .y = radius * 1.05},
                     {.time = 150, .y = radius * 1.2, .xScale = 0.01, .yScale = 0.5, .alpha = 0}});
}

void playBloodStreak(EffectSprite& sprite, const Target& target) {
    attach(sprite, target, Anchor::CENTER_LEFT, {0, -4});
    sprite.rotation = random(-210, 45);
    sprite.setScale(1);
    animate(sprite, {{.time = 450, .y = 0, .scale = 1.5}, {.time = 250, .y = 10, .scale = 1.8, .alpha = 0}});
}

struct Splash {
    double startY;
    double time;
    double landingY;
    double stretch;
};

// Flies off to one side or the other.
void playSplash(EffectSprite& sprite, const Target& target, Splash splash) {
    attach(sprite, target, Anchor::CENTER, {0, splash.startY});
    const bool isMirrored = oneChanceIn(2);
    sprite.setScale(isMirrored ? -1 : 1, 1);
    const double side = isMirrored ? 1 : -target.view.xScale;
    animate(sprite, {{.time = splash.time,
                      .x = side * 17,
                      .y = splash.landingY,
                      .xScale = sprite.xScale * splash.stretch,
                      .yScale = 1.5},
                     {.time = 150, .x = side * 19, .y = splash.landingY + 2, .alpha = 0}});
}

void playBlood(EffectSprite& sprite, const Target& target) {
    playSplash(sprite, target, {.startY = -1, .time = 450, .landingY = 4, .stretch = 1.6});
}

void playSlime(EffectSprite& sprite, const Target& target) {
    playSplash(sprite, target, {.startY = 0, .time = 500, .landingY = 2, .stretch = 2});
}

void playSpawnBeam(EffectSprite& sprite, const Target& target) {
    sprite.setScale(1, 3);
    sprite.blendMode = BlendMode::ADD;
    sprite.alpha = 0.5;
    const Vec2 standing{0, -sprite.height() * sprite.yScale / 2};
    if (target.object.view) {
        attach(sprite, target, Anchor::CENTER, standing);
    } else {
        sprite.setPosition(target.object.position() + standing);
    }
    AM->play(g_sounds->warpLightning);
    animate(sprite, {{.time = 500, .delay = 500, .alpha = 0}});
}

struct EffectKind {
    std::string_view path;
    Vec2 cell;
    Vec2 sheet;
    int frames;
    double passTime;
    int loopCount;
    double duration;  // ms of game time for which a started sprite counts as busy
    void (*play)(EffectSprite&, const Target&);
    Filter filter = Filter::NEAREST;
    LoopDirection loopDirection = LoopDirection::FORWARD;
};

// In the order of `EffectType`.
// clang-format off
constexpr std::array<EffectKind, 9> CATALOGUE{{
    // sheet                     cell       sheet     frames pass loops  duration
    {"Art/sparkSprite.png",      {16, 16},  {32, 32},  4, 250, ONCE,     700, playSpark, Filter::LINEAR},
    {"Art/puffSprite.png",       {16, 16},  {32, 32},  4, 350, ONCE,     500, playPuff, Filter::LINEAR},
    {"Art/stunAnim.png",         {16, 16},  {48, 32},  4, 200, FOREVER, 2000, playStun},
    {"Art/flame.png",            {16, 16},  {32, 32},  4, 300, FOREVER, 6000, playFlame},
    {"Art/bloodGusher.png",      {32, 32},  {64, 64},  4, 220, FOREVER, 1700, playBloodGusher, Filter::NEAREST,
                                                                              LoopDirection::BOUNCE},
    {"Art/bloodSprite2.png",     {32, 8},   {32, 32},  4, 400, ONCE,     601, playBloodStreak},
    {"Art/bloodSprite.png",      {16, 16},  {32, 32},  4, 600, ONCE,     601, playBlood},
    {"Art/slimeBloodSprite.png", {16, 16},  {32, 32},  4, 500, ONCE,     600, playSlime},
    {"Art/spawnSprite.png",      {32, 128}, {96, 128}, 3, 300, FOREVER, 1000, playSpawnBeam},
}};
// clang-format on

const EffectKind& kindOf(EffectType type) {
    return CATALOGUE.at(static_cast<std::size_t>(type));
}

Sheet sheetOf(const EffectKind& kind) {
    return {kind.path, kind.cell, kind.frames, kind.sheet};
}

Sequence sequenceOf(const EffectKind& kind) {
    return {"play", frameRange(1, kind.frames), kind.passTime, kind.loopCount, kind.loopDirection};
}

}  // namespace

EffectSprite::EffectSprite(EffectType type, Group& pool, double startTime)
    : Sprite(sheetOf(kindOf(type)), {sequenceOf(kindOf(type))}), timeStamp(startTime), type_(type), homeParent_(&pool) {
    filter = kindOf(type).filter;
    isVisible = false;
}

void EffectSprite::stop() {
    if (isGone()) return;
    renew();
    animate(*this, {{.time = type_ == EffectType::FLAME ? 500.0 : 100.0, .alpha = 0}});
}

void EffectSprite::returnToPool() {
    if (!homeParent_) return remove();
    isVisible = false;
    pause();
    homeParent_->insert(*this);
}

Effects::Effects(const double& gameTime) : gameTime_(gameTime) {
    g_effects = this;
}

Effects::~Effects() {
    g_effects = nullptr;
}

void Effects::reset(Group& background, Group& foreground) {
    background_ = &background;
    foreground_ = &foreground;
    for (const auto& [type, pool] : pools_) removeIfPresent(pool);
    cache();
}

// Loads the pictures before the first fight needs them.
void Effects::cache() {
    constexpr double HEAD_START = 1000;
    using enum EffectType;
    for (const EffectType type : {SPARK, PUFF, STUN, BLOODGUSHER, BLOOD2, BLOOD, SLIME, FLAME}) {
        Group& pool = poolOf(type);
        pool.add<EffectSprite>(type, pool, gameTime_ - HEAD_START);
    }
}

Group& Effects::poolOf(EffectType type) {
    Ref<Group>& pool = pools_[type];
    if (!pool) pool = &foreground_->add<Group>();
    return *pool;
}

EffectSprite& Effects::takeSprite(EffectType type) {
    Group& pool = poolOf(type);
    for (int i = pool.numChildren() - 1; i >= 0; --i) {
        auto& sprite = static_cast<EffectSprite&>(pool.child(i));
        if (gameTime_ - sprite.timeStamp > kindOf(type).duration) return sprite;
    }
    return pool.add<EffectSprite>(type, pool, gameTime_);
}

EffectSprite& Effects::play(EffectType type, GameObject& object) {
    EffectSprite& sprite = takeSprite(type);
    sprite.cancelTweens();
    sprite.timeStamp = gameTime_;
    sprite.isVisible = true;
    sprite.alpha = 1;
    sprite.play("play");
    kindOf(type).play(sprite, {object, object.view ? *object.view : object, *background_});
    return sprite;
}

void Effects::playShieldBreakClip(Vec2 position) {
    constexpr double LIFETIME = 1000;
    const SpriteDescriptor shield{
        .name = "Art/shieldSprite.png",
        .size = 16,
        .frames = 4,
        .sheetWidth = 32,
        .sheetHeight = 32,
        .sequenceData = {{"solid", {1}, 1, ONCE}, {"break", frameRange(1, 4), 800, ONCE}},
    };
    Sprite& clip = loadSpriteClip(*foreground_, shield);
    clip.setPosition(position);
    clip.play("break");
    clip.tween({.time = LIFETIME, .y = position.y + 15});
    clip.after(LIFETIME, [&clip] { clip.remove(); });
}

}  // namespace zelkor
