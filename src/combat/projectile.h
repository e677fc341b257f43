// Shots: arrows, fireballs and death spheres.
#pragma once

#include <optional>

#include "combat/creature.h"

namespace zelkor {

enum class ProjectileKind { ARROW, FIREBALL, DEATH_SPHERE };

// It hits with the values that its shooter had when it was fired, even when it has been turned or he is gone.
class Projectile final : public GameObject {
public:
    const ProjectileKind kind;
    // It can hit.
    bool on = true;
    double lastPushTime = -1;

    Projectile(Creature& shooter, ProjectileKind shotKind, std::optional<double> scale, double angleOffset);

    Image& picture() { return picture_; }
    void enterFrame() override;
    // Turns it roughly about, against the enemies. It is left at rest, for the caller to send on its way.
    void changeSides();
    // Ends it harmlessly.
    void kill();

private:
    double age() const;
    void setHeading(double degrees);
    void buildBody(CollisionFilter filter);
    void arm(bool armed);
    void spin();
    void removeAfter(double ms);

    void collision(Node& other);
    // Answers whether it is reflected.
    bool strike(Creature& target);
    bool strikeShield(Creature& target, const Blow& blow);
    void wound(Creature& target, const Blow& blow);
    void reflect(Vec2 direction);
    void showSpent();

    Image& picture_;
    double timeStamp_;
    Ref<Creature> shooter_;
    CreatureName shooterName_;
    Sound hitSound_;
    int damage_;
    double force_;
    double speed_;  // the impulse for each unit of its mass
};

// Fires along the shooter's facing, turned by `angleOffset` degrees, with the shooter's parameters.
Projectile& shootProjectile(Creature& shooter, ProjectileKind kind, std::optional<double> scale = std::nullopt,
                            double angleOffset = 0);

}  // namespace zelkor
