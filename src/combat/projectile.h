// Shots: arrows, fireballs and death spheres.
#pragma once

#include <optional>

#include "frame/gameObject.h"

namespace zelkor {

class Creature;
class Image;

enum class ProjectileKind { ARROW, FIREBALL, DEATH_SPHERE };

class Projectile final : public GameObject {
public:
    Image& picture();
};

// Fires along the shooter's facing, turned by `angleOffset` degrees, with the shooter's parameters.
Projectile& shootProjectile(Creature& shooter, ProjectileKind kind, std::optional<double> scale = std::nullopt,
                            double angleOffset = 0);

}  // namespace zelkor
