/*
 * Builds a shot from its shooter's parameters, sends it off along a slightly scattered aim and
 * settles what happens when it meets a creature. The first live creature it touches uses it up:
 * the shot wounds, is blocked, pushes an invincible target or is reflected. Blows and reflections
 * wait 1 ms, so they run after the collision callback has returned. A shot that is turned gets a
 * new body with the heroes' damage filter, which starts at rest and needs a fresh impulse. `on`
 * guards against a second hit, and each shot ends by a timed removal.
 */
#include "combat/projectile.h"

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/moreMath.h"
#include "platform/random.h"

namespace zelkor {
namespace {

// A 32 by 32 sheet holds four cells of 16, so four frames are the most that fit.
Sprite& addAnimation(Group& shot, std::string_view path, int frames, bool bilinear) {
    Sprite& sprite = loadSpriteClip(shot, {.name = std::string(path),
                                           .size = 16,
                                           .frames = frames,
                                           .sheetWidth = 32,
                                           .sheetHeight = 32,
                                           .bilinear = bilinear,
                                           .sequenceData = {{"play", frameRange(1, frames), 200}}});
    sprite.play();
    return sprite;
}

Image& addPicture(Group& shot, ProjectileKind kind, std::string_view path, std::optional<double> scale) {
    if (kind == ProjectileKind::ARROW) return shot.add<Image>(path);

    if (kind == ProjectileKind::FIREBALL) {
        Sprite& fireball = addAnimation(shot, path, 3, true);
        fireball.alpha = 0.85;
        // The height is stretched more than the width: a scale of 2 gives 2 by 2.4, and no scale
        // gives 1.2 by 1.45.
        fireball.setScale(scale.value_or(1.2), scale ? 1.2 * *scale : 1.45);
        return fireball;
    }
    Sprite& sphere = addAnimation(shot, path, 4, false);
    sphere.blendMode = BlendMode::MULTIPLY;
    sphere.setScale(0.1);
    sphere.tween({.time = 500, .scale = scale.value_or(2), .easing = Easing::OUT_ELASTIC});
    return sphere;
}

// The inaccuracy is in hundredths of the facing vector, on each axis. With 20, a facing of {1, 0}
// can become {0.8, 0.2} before it is normalized, about 14 degrees off.
Vec2 drawAim(const Creature& shooter) {
    const int scatter = shooter.params.projectileInaccuracy;
    return vectorNormalizedSafe(shooter.dir + Vec2{random(-scatter, scatter), random(-scatter, scatter)} * 0.01);
}

}  // namespace

Projectile& shootProjectile(Creature& shooter, ProjectileKind kind, std::optional<double> scale, double angleOffset) {
    return g_objGroup->add<Projectile>(shooter, kind, scale, angleOffset);
}

// `kind` is declared ahead of `picture_`, so it is already set when the picture is chosen by it.
// The radius must be set before the body is built from it.
Projectile::Projectile(Creature& shooter, ProjectileKind shotKind, std::optional<double> scale, double angleOffset)
    : kind(shotKind),
      picture_(addPicture(*this, kind, shooter.params.projectile, scale)),
      timeStamp_(g_game->time),
      shooter_(&shooter),
      shooterName_(shooter.params.name),
      hitSound_(shooter.params.hitSound),
      damage_(shooter.params.attackDmg),
      force_(shooter.params.attackForce),
      speed_(shooter.params.projectileSpeed) {
    type = ObjectType::PROJECTILE;
    radius = shooter.params.attackRadius;
    const Vec2 aim = drawAim(shooter);
    setPosition(shooter.position() + aim * shooter.params.attackDistance);
    // However the aim strays, the shot leans to the side that its shooter faces.
    setHeading(std::abs(angleOf(aim)) * (shooter.dir.x < 0 ? -1 : 1) + angleOffset);

    buildBody(g_enemyDamageFilter);
    body()->setLinearDamping(0.05);
    // The mass cancels out, so the shot starts at `speed_` whatever it weighs.
    body()->applyLinearImpulse(dir * body()->mass() * speed_);
}

double Projectile::age() const {
    return g_game->time - timeStamp_;
}

void Projectile::setHeading(double degrees) {
    rotation = degrees;
    dir = vectorFromAngle(degrees);
}

void Projectile::buildBody(CollisionFilter filter) {
    Body& ball = addBody({.radius = radius, .bounce = 0, .filter = filter});
    ball.onCollision = [this](ContactPhase, Node& other) { collision(other); };
}

// An unarmed shot is also a sensor, so it passes through things without bumping them. The two
// change together.
void Projectile::arm(bool armed) {
    on = armed;
    body()->setSensor(!armed);
}

void Projectile::spin() {
    body()->applyAngularImpulse(0.00005 * random(3, 5));
}

void Projectile::removeAfter(double ms) {
    after(ms, [this] { destroy(); });
}

void Projectile::enterFrame() {
    constexpr double LIFETIME = 10000;
    if (age() > LIFETIME) destroy();
}

void Projectile::collision(Node& other) {
    auto* target = dynamic_cast<Creature*>(&other);
    if (!on || !target || target->isDead) return;
    // Cleared before the strike, so that touching two creatures at once cannot hit both. A
    // creature that cannot be attacked uses up the shot too.
    on = false;
    if (target->canBeAttacked() && strike(*target)) {
        arm(false);
        after(1, [this, direction = target->dir] { reflect(direction); });
    } else {
        showSpent();
    }
}

bool Projectile::strike(Creature& target) {
    const Blow blow{hitDirection(position(), target.position()), damage_, force_};
    if (kind == ProjectileKind::FIREBALL) target.hitBy = HitKind::FIREBALL;
    if (kind == ProjectileKind::DEATH_SPHERE) target.hitBy = HitKind::DEATH_SPHERE;
    target.resetDamageTime();

    if (target.invincible) {
        AM->play(g_sounds->bubbleHit);
        // The timer belongs to the target, which the callback holds by plain reference.
        target.after(1, [&target, blow] { target.push(blow.direction, blow.force); });
    } else if (!target.blocksFrom(blow.direction)) {
        wound(target, blow);
    } else if (strikeShield(target, blow)) {
        return true;
    }
    if (kind == ProjectileKind::ARROW && target.canBePushed()) spin();
    return false;
}

bool Projectile::strikeShield(Creature& target, const Blow& blow) {
    target.after(1, [&target, blow, shooter = shooter_] {
        if (shooter) {
            shooter->hitShield(target, blow);
        } else {
            target.blockEnemyBlow(blow);
        }
    });
    // Only an arrow can be reflected, and only by a hero with the trait; the other kinds are spent
    // on the shield.
    if (kind != ProjectileKind::ARROW) {
        if (shooter_) shooter_->parried = true;
        return false;
    }
    target.parried = true;
    target.hitBy = HitKind::ARROW;
    return target.isHero() && g_hero->invokeTrait(Power::REFLEKTOR);
}

void Projectile::wound(Creature& target, const Blow& blow) {
    // The shooter may be gone when this runs, so the name and the sound are copied along and the
    // wound is dealt without him.
    target.after(1, [&target, blow, shooter = shooter_, name = shooterName_, sound = hitSound_] {
        if (shooter) {
            shooter->damageEnemy(target, blow);
        } else if (!target.isDead) {
            target.sufferBlow(blow, name);
            AM->play(sound);
        }
    });
}

void Projectile::reflect(Vec2 direction) {
    constexpr double SPEED_UP = 1.5;
    // Comes before the impulse, which would otherwise go to the old body and be lost.
    changeSides();
    body()->applyLinearImpulse(direction * body()->mass() * speed_ * SPEED_UP);
    spin();
}

void Projectile::changeSides() {
    // Turned this soon it is still on top of its shooter, and passes him by.
    constexpr double JUST_FIRED = 150, HARMLESS_TIME = 400;
    setHeading(rotation + 180 + random(-40, 40));
    buildBody(g_heroDamageFilter);
    // Turned at an age of 100 ms, it flies as a harmless sensor for 400 ms; turned at 200 ms, it
    // can hit at once.
    arm(age() >= JUST_FIRED);
    if (!on) after(HARMLESS_TIME, [this] { arm(true); });
}

void Projectile::showSpent() {
    // A sphere may still be growing, and that tween would work against the shrinking one.
    picture_.cancelTweens();
    switch (kind) {
        case ProjectileKind::ARROW: picture_.tween({.time = 500, .alpha = 0}); break;
        case ProjectileKind::FIREBALL: picture_.tween({.time = 100, .alpha = 0}); break;
        case ProjectileKind::DEATH_SPHERE:
            picture_.tween({.time = 200, .scale = 0.1, .alpha = 0.5, .easing = Easing::IN_ELASTIC});
            break;
    }
    // Leaves time for the fade: an arrow takes 500 ms of its 600, the others at most their 200.
    removeAfter(kind == ProjectileKind::ARROW ? 600 : 200);
}

void Projectile::kill() {
    on = false;
    if (kind != ProjectileKind::DEATH_SPHERE) picture_.tween({.time = 100, .alpha = 0});
    removeAfter(250);
}

}  // namespace zelkor
