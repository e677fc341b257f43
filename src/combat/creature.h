// The one kind of fighter, of which the hero and every enemy are made: a body, a view that follows it, a state machine
// and the rules of the fight. The sources are split by subject, as the sections below are.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "arena/level.h"
#include "combat/creatureParams.h"
#include "frame/effects.h"
#include "frame/pulse.h"
#include "platform/physics/physics.h"

namespace zelkor {

class Label;
struct LabelOptions;

enum class State {
    SPAWN,
    IDLE,
    MOVE,
    ATTACK,
    STUNNED,
    BLOCK,
    DEAD,
    BLINK,
    CAST,
    WHIRLWIND,
    CHARGE,
    EAGLE,
    WARP,
    STEAL
};

// A one-direction sprite that heads straight up or down has none.
enum class Facing { NONE, DOWN, UP, LEFT, RIGHT };

enum class HitKind { NONE, MELEE, WHIRLWIND, PUSH, FIRE, ARROW, FIREBALL, DEATH_SPHERE, FLYING_SWORD, INSTA_KILL };

enum class HitResult { IGNORED = 0, HIT = 2, KILLED = 3 };

enum class DeathCause { NONE, HIT, FALLING, CAKE, SLAIN };

// The steps of an attack with a weapon.
struct Swing {
    enum Step { WINDING_UP = 1, SWINGING, STRIKING, RESTING };
};

struct Blow {
    Vec2 direction;  // a unit vector, or zero
    int damage = 0;
    double force = 0;
};

// The direction in which a hit from `from` pushes something at `to`; it has one even when the two coincide.
Vec2 hitDirection(Vec2 from, Vec2 to);
// The impulse with which a force pushes a body of this mass.
double pushImpulse(double mass, double force);
// This frame's force towards a speed, scaled so that it moves the heavy and the sluggish like any other.
double forceForSpeed(double speed, double mass, double damping);

class Creature : public GameObject {
    // Declared first because `params` refers to it. Each layer's struct extends the one below and shares this table.
    std::shared_ptr<CreatureParams> paramsTable_;

public:
    // The steps of the SPAWN state.
    static constexpr int AWAITING_HERO = 1, WAITING_UNSEEN = 2, APPEARING = 3;
    // From this many hearts at creation a creature is big: it shakes off stuns and fire sooner.
    static constexpr int BIG_HEALTH = 6;
    // With no more hearts than this even a boss can be knocked off the pillar.
    static constexpr int NEARLY_BEATEN = 2;

    CreatureParams& params;

    // In the view, and so valid until the end of the frame in which the creature is destroyed.
    Sprite* sprite = nullptr;
    Image* shadow = nullptr;
    Ref<Label> label;
    Ref<Image> treasureKey;

    State state = State::SPAWN;
    int subState = 1;  // each state names its own steps, from 1
    double stateTime = 0;
    double spawnDelay = 0;
    bool dontSpawn = false;

    Facing facing = Facing::DOWN;
    double changeFacingTimeStamp = 0;
    std::optional<Vec2> moveTarget;
    double speed = 0;
    double currentSpeed = 0;
    bool isMobile = true;
    double outOfControlTime = 0;
    // Its last move target had to be pulled in from the edge.
    bool isOutOfBounds = false;
    // It is being pressed against the edge and hits back at once.
    bool urgentResponse = false;

    int health = 0;
    int maxHealth = 0;
    bool hasShield = false;
    int shieldHealth = 0;
    bool invincible = false;
    // Its blow was parried or blocked, and it deals no damage until its state changes.
    bool parried = false;
    int attackSuccess = 0;
    double attackSpeedMultiplier = 1;
    double stunTime = 0;
    double lastDamageTime = 0;
    double lastPushTime = 0;
    HitKind hitBy = HitKind::NONE;
    bool killedHero = false;

    bool onFire = false;
    bool frozen = false;
    bool isFalling = false;
    bool behindPillar = false;
    bool isDead = false;
    DeathCause death = DeathCause::NONE;
    CreatureName slainBy = CreatureName::UNDEFINED;

    // What it is.
    bool isHero() const { return params.name == CreatureName::HERO; }
    bool isBoss() const { return !params.bossName.empty() && !params.bossSpawn; }
    bool isBossSpawn() const { return params.bossSpawn; }
    bool isBig() const { return params.health >= BIG_HEALTH; }
    bool isAirborne() const { return params.airborne; }
    bool hasBody() const { return body() != nullptr; }

    // States: creature.cpp.
    void enterFrame() override;
    void pauseObj(bool paused) override;
    void silence() override;
    void destroy() override;
    // Answers false, and changes nothing, when it is in that state already.
    virtual bool changeState(State next);
    bool isIdle() const { return state == State::IDLE; }
    bool isMoving() const { return state == State::MOVE; }
    void pickUpTreasureKey();

    // Facing, poses and steering: creatureMovement.cpp.
    // These three answer whether the facing changed; the last two also refresh the pose.
    bool setFacing(Vec2 direction);
    bool changeFacing(Vec2 direction);
    bool faceTarget(Vec2 point);
    // Degrees from straight up, negative to the left.
    double getAngle() const;
    // Sets the sequence of an action for the present facing, such as "attackUp2", without playing it.
    void setSequenceFacing(std::string_view action, std::optional<int> variant = std::nullopt);
    void playPose(std::string_view action, std::optional<int> variant = std::nullopt);
    virtual void setIdleFacing() { playPose("idle"); }
    virtual void setMovementFacing() { playPose("move"); }
    void setHurtFacing() { playPose("hurt"); }
    void setBlockFacing() { playPose("block"); }
    void setAttackFacing(std::optional<int> variant = std::nullopt) { setSequenceFacing("attack", variant); }
    bool canMove() const;
    bool goTo(Vec2 point);
    virtual void moveBy(Vec2 direction, double factor = 1);
    virtual void stop();
    // Pull a point to within `limit` of the centre. The second lets it lie a little further out before it acts.
    ClampedPoint adjustForOutOfBoundsFirm(Vec2 point, double limit = Level::radius) const;
    ClampedPoint adjustForOutOfBounds(Vec2 point, double limit) const;

    // Dealing blows: creatureMelee.cpp.
    virtual void attack();
    // From just after its swing begins until the strike is over, its blade stops a blow from the front.
    bool isParrying() const;
    // Decides between a push, a parry, a blocked blow and damage. Answers whether the object could be hit.
    bool meleeHit(GameObject& object, int damage, double force, HitKind kind = HitKind::MELEE);
    void hitShield(Creature& target, const Blow& blow, bool breaksShield = false);
    virtual HitResult damageEnemy(Creature& target, const Blow& blow);
    virtual bool hasMight() const { return false; }
    // The stun, in ms, that its strong blows add.
    virtual double mightStun() const { return 0; }

    // Taking blows: creatureDamage.cpp.
    virtual bool canBeAttacked() const;
    virtual bool canBeStunned() const { return !frozen && !isDead && !invincible; }
    bool canBeDamaged() const;
    bool canBePushed() const { return !frozen && !isDead; }
    bool canBlock() const;
    // It can block, and faces a hit that travels this way.
    bool blocksFrom(Vec2 direction) const;
    double getResistance() const;
    void resetDamageTime();
    virtual HitResult takeDamage(const Blow& blow, const Creature* attacker = nullptr);
    // The target's side of `hitShield` and `damageEnemy` for an enemy's blow. A shot needs no more than these once
    // its shooter is gone.
    void blockEnemyBlow(const Blow& blow);
    HitResult sufferBlow(const Blow& blow, CreatureName attackerName, const Creature* attacker = nullptr);
    double calculatePushForce(double force) const;
    // It can't steer for `ms`, which defaults to its stun time.
    void push(Vec2 direction, double force, std::optional<double> ms = std::nullopt);
    void pushAndStun(double force, Vec2 direction, bool forced = false);
    virtual void stun(double ms, bool forced = false);
    void block();

    // Fire, frost, falling and death: creatureFates.cpp.
    void catchFire(double ms);
    void stopFire();
    bool freeze(double ms);
    void unFreeze();
    bool cripple(double ms);
    virtual void die();

protected:
    // It starts unseen, in SPAWN, with its view in its draw layer. The caller puts it into the object layer.
    explicit Creature(std::shared_ptr<CreatureParams> table);

    // One frame of each state.
    virtual void spawnState();
    virtual void idleState();
    void moveState();
    virtual void attackState();
    void blockState();
    virtual void stunnedState();
    virtual void deadState();
    // One frame of a state that only some kinds have.
    virtual void ownState() {}

    // Its body has entered the arena.
    virtual void onSpawn() {}
    // The ms by which it stands in SPAWN longer than others do. Asked once, as its body enters.
    virtual double endSpawn() { return 0; }
    // Each frame of SPAWN in which it has stood long enough.
    virtual void leaveSpawn() { changeState(State::IDLE); }
    void becomeSolidSoon();
    virtual void collision(ContactPhase /*phase*/, Creature& /*other*/) {}

    virtual double topSpeed() const;
    // One frame of steering. Answers false once it has arrived.
    virtual bool handleMovement();
    // Each frame, between the edge rules and the fall.
    virtual void holdGround() {}
    virtual void onHeldAtEdge() {}
    virtual void onFall();
    void startFalling();
    // Over the far side it is drawn behind the pillar, in front of what fell before it. It comes after `die`, which
    // sends the view to the back of its layer.
    void dropPastTheRim();

    void performMeleeAttack(bool on);
    virtual double getAttackPushForce() { return params.attackForce; }
    virtual const Sound& lungeSound() const { return params.lungeSound; }
    virtual void onStrikeEnd(bool /*dealtDamage*/) {}
    // Its blow was parried or blocked by a target that can be pushed.
    virtual void onBlowStopped(Creature& /*target*/, const Blow& /*blow*/) {}
    // `damageEnemy`, with the sound of a gory kill if it kills.
    HitResult dealDamage(Creature& target, const Blow& blow, bool gore);

    // It is in an eagle's care, and blows pass it by.
    virtual bool isRescued() const { return false; }
    virtual void onBlocked(Creature& /*attacker*/, const Blow& /*blow*/) {}
    virtual void onHeartsLost() {}
    virtual void takeShieldDamage(int damage);
    virtual void breakShield();
    virtual void takeFireDamage();

    void loadSprite(const SpriteDescriptor& descriptor);
    void resetShadow();
    // Plays a sequence, unless it is the one showing.
    void keepSequence(std::string_view name);
    // Hangs a caption over its head, still to be shown.
    Label& addCaption(LabelOptions options);
    void startDamageFlicker();
    virtual void showDamage();
    virtual void showDeathEffect();
    virtual void showDeath();
    virtual void showFalling();
    // The fall or the death, with what becomes of the shadow.
    void showEnd();

    void enterDeadState();
    // Lets the corpse slide to rest, and moves it behind the living.
    void settleCorpse();
    // 200 ms after its death.
    virtual void payForDeath() {}

    // These do nothing while it has no body.
    void setDamping(double damping);
    void setSensor(bool sensor);
    void stopDead();

    void stopMovementSound();

    // False asks `moveState` to choose the walk sequence anew.
    bool walkShown_ = false;
    std::optional<int> attackAnimationVal_;
    Sound moveSound_;
    Channel moveSoundChannel_;
    // Stopped by the next change of state.
    Channel attackSoundChannel_;
    double onFireTimeEnd_ = 0;

private:
    static constexpr double DAMAGE_FLICKER_TIME = 700;
    static constexpr double BLOCKED_SHARE = 0.4;  // of the force, which gets through a shield

    Vec2 chooseSpawnPoint() const;
    void buildView();
    void enterArena();
    void showSpawnFlash();
    void leaveState();
    void runState();
    void updateTint();
    void startMovementSound();
    void mirrorForFacing();
    ClampedPoint pullIn(Vec2 point, double testRadius, double limit) const;

    void makeMeleeCollider();
    void parkMeleeCollider();
    void resolveBlow(Creature& target, const Blow& blow);
    void parry(Creature& target, const Blow& blow);
    void repel(Creature& target, const Blow& blow, double share);
    void takeOnShield(int damage);
    void stunByBlow(const Blow& blow, const Creature* attacker);
    void addStunEffect(double ms);

    void applyEdgeRules();
    void holdOnPillar();
    void fall();
    void fadeCorpse();

    Pulse keyPulse_;
    double moveBySpeed_ = 1;
    Ref<Node> meleeCollider_;
    bool isStriking_ = false;
    bool swingSuccess_ = false;
    std::optional<double> showDamangeTime_;
    Ref<EffectSprite> stunSprite_;
    Ref<EffectSprite> fireEffect_;
    Channel onFireChannel_;
    Vec2 freezePoint_;
    Task freezeTimer_;
    double crippleTimeStampEnd_ = 0;
    double corpseFade_ = 0;
};

}  // namespace zelkor
