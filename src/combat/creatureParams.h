// The numbers, looks and sounds from which a creature is built. Times are in ms and distances in content units.
#pragma once

#include <optional>
#include <string_view>

#include "frame/gameObject.h"
#include "frame/sounds.h"
#include "frame/sprites.h"

namespace zelkor {

// What the rules know a creature as. Several kinds share a name: the fanatic and Sir Steadfast count as soldiers.
enum class CreatureName {
    UNDEFINED,
    HERO,
    SOLDIER,
    SLIME,
    BAT,
    ARCHER,
    WIZARD,
    BERSERKER,
    GOLEM,
    SKELETON,
    BEAR,
    FLAPPY,
    LOOT_GNOME,
    GRAND_ZEALOT,
    LONGSHOT,
    BRAWLER,
    DARK_KNIGHT,
    NECROMANCER,
};

inline constexpr double g_timeTillNextDamage = 400;
inline constexpr double g_timeTillNextPush = 600;  // by the hero's abilities
inline constexpr double g_deathAnimationTime = 1000;

// The look of a creature whose kind brings none of its own; every kind does.
SpriteDescriptor fallbackSprite();

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): grouped by meaning, and there is one to a creature
struct CreatureParams {
    CreatureName name = CreatureName::UNDEFINED;
    Alignment alignment = Alignment::NONE;
    int score = 0;
    // The title of a boss, or of the boss whose minion this is.
    std::string_view bossName;
    bool bossSpawn = false;
    bool treasureKey = false;

    // Look.
    SpriteDescriptor defaultSprite = fallbackSprite();
    std::optional<SpriteDescriptor> shieldSprite;
    double scale = 1;
    int spriteDirections = 3;          // or 1
    double attackSriteLeadTime = 200;  // by which the attack sequence starts before the strike
    double shadowOffset = 2;           // below the body's lower edge
    double shadowScale = 1;
    double decayTime = 120000;

    // Appearing.
    std::optional<Vec2> position;  // without one it is put on a free spot away from the hero
    double spawnDelay = 0;
    bool spawnInstant = false;  // a quick fade in place of the beam
    double spawnAlphaTime = 100;
    std::optional<Vec2> spawnVel;  // the impulse of an instant spawn
    std::optional<Color> spawnSpriteColor;
    std::string_view msg;
    double msgTime = 6000;  // 0 shows it for good

    // Motion.
    double speed = 60;
    double startSpeed = 20;
    double acceleration = 200;  // per second
    double radius = 10;
    double crippleMultiplier = 0.5;
    bool airborne = false;
    double airHeight = 0;
    bool canFall = true;

    // Body.
    double density = 1;
    double linearDamping = 13;
    double stunLinearDamping = 9;
    double friction = 0.4;
    double bounce = 0.5;

    // Attack.
    int attackDmg = 1;
    double attackForce = 5;
    double attackStart = 150;
    double attackEnd = 150;  // the length of the strike
    double attackRest = 200;
    double attackSpeedMultplier = 1;
    double attackRadius = 10;
    double attackDistance = 10;
    bool canParry = false;
    bool hasWeapon = true;
    std::string_view projectile;  // the picture of its shots
    double projectileSpeed = 0;
    int projectileInaccuracy = 0;  // hundredths of the unit aim, on each axis

    // Defence.
    int health = 10;
    bool hasShield = false;
    int shieldHealth = 0;
    double blockTime = 700;
    double stunTime = 550;
    double stunPerForce = 16;  // ms added by each unit of a strong blow's force
    double resistance = 1;     // a factor on freezes and on extra stun
    bool bleeds = true;
    bool canBackStab = true;
    bool canCatchFire = true;
    bool ignoreExtraDamage = false;
    bool diesFrozen = false;  // others wait for the thaw

    // An empty sound is silence.
    Sound attackSound = g_sounds->swoosh;
    Sound lungeSound = g_sounds->lunge;
    Sound deathSound = g_sounds->death;
    Sound moveSound = g_sounds->footSteps;
    Sound painSound = g_sounds->pain;
    Sound hitSound = g_sounds->stab;
    Sound fallingSound = g_sounds->deathFalling;
};

}  // namespace zelkor
