// The enemy layer over the creature: thinking, three ways to attack, morale, loot, speech and the count of the living.
#pragma once

#include "arena/layers.h"
#include "combat/creature.h"
#include "enemies/npcParams.h"

namespace zelkor {

class Hero;

enum class AIAction { NOTHING, ATTACK, PURSUE, FLEE, HERODEAD, ONFIRE };

struct AIDecision {
    AIAction type = AIAction::NOTHING;
    Creature* target = nullptr;  // never null for ATTACK, PURSUE and FLEE
    bool targetRunningAway = false;
    double targetLenSqrd = 0;
};

// In ms since the attack began.
struct AttackTimeline {
    double strikeTime = 0;
    double strikeEndTime = 0;
    double restEndTime = 0;
};

class Npc : public Creature {
public:
    static constexpr double FAR_AWAY_SQRD = 1'000'000;

    NpcParams& params;
    // Kept up to date every frame in which both are in the fight.
    double playerDistanceSqrd = FAR_AWAY_SQRD;

    // It counts as a live enemy from now on.
    explicit Npc(NpcParams table);

    // npc.cpp.
    void enterFrame() override;
    bool changeState(State next) override;
    void stop() override;
    // Keeps it from appearing, or has it stand and think nothing for a long while.
    void holdBack();
    bool isMeleeOnly() const;
    virtual bool isRangedOnly() const { return params.rangedAttack; }

    // npcAttacks.cpp. How long its weapon stays down after the strike it has just made; zero at any other time.
    double restLeft() const;

    // npcDeath.cpp.
    void die() override;
    // Kills it on the spot, unless it is a boss or a boss's minion.
    virtual void instaKill();

protected:
    // npc.cpp.
    void leaveSpawn() override;
    void stunnedState() override;
    void collision(ContactPhase phase, Creature& other) override;
    void holdGround() override;
    void onHeldAtEdge() override;
    void onHeartsLost() override;
    // A big enemy that is stunned while stunned comes to sooner.
    virtual void onStunnedAgain();
    bool liesAhead(const Creature& other) const;
    // Stops if it has walked into something.
    void bumpInto(Creature& other);

    // npcThink.cpp. Answers whether it thought; `force` skips the gate.
    virtual bool enemyThink(bool force = false);
    void updatePlayerDistance();
    bool isTimeToThink() const;
    void regainMorale();
    // Runs the decision's action and puts the next think off by its answer.
    void act(const AIDecision& decision);
    // It faces the hero, who faces the same way.
    bool isBehind(const Creature& hero) const;

    // npcActions.cpp. Each action answers the ms by which the next think is put off.
    virtual double AIattack(const AIDecision& decision);
    virtual double AIpursue(const AIDecision& decision);
    virtual double AIflee(const AIDecision& decision);
    double AIOnFire();
    double AIdoNothing();
    double AIheroDead();
    bool keepsPursuing(const AIDecision& decision) const;
    // Faces the point and attacks on the usual timeline. Answers as an action does.
    double strikeAt(Vec2 point);
    // Steps aside from the point, or stands.
    void giveUpPursuit(Vec2 point);
    void sideStep(Vec2 point);
    // The unit vector square to the line to the point, on the side that it prefers just now.
    Vec2 getCrossPosition(Vec2 point) const;
    // The same, from the creature that it touches if there is one.
    Vec2 wayAround(Vec2 point) const;
    // In a panic it may flee right off the pillar.
    bool mindsTheEdge() const;
    // Pulls a move target in from the edge and notes whether it had to.
    Vec2 keepInBounds(Vec2 point);
    // Moves a flight's goal inward while the enemy stands within 15 of `limit`.
    Vec2 awayFromEdge(Vec2 goal, double limit) const;

    // npcAttacks.cpp.
    void attackState() override;
    virtual void rangedAttackState();
    AttackTimeline usualTimeline() const;
    // Contact damage, which only the hero takes.
    void bodyHit(Creature& other);
    void gainMoraleFromAttack();

    // npcDeath.cpp.
    void payForDeath() override;
    void showDeath() override;
    void showFalling() override;
    virtual void dropLoot();
    // An enemy drops its loot at most once.
    void dropLootOnce();
    void dropTreasureKey();
    // However often it is called, an enemy is counted dead once.
    void countDead();
    bool isCountedDead() const { return countedDead_; }
    // Counts it dead and destroys it, with no score, loot or report.
    void vanish();
    // The last of a boss's side to die ends the fight; a boss takes its bar with it.
    void settleBossFight();

    int xp_ = 0;
    double lastThink_ = 0;
    double morale_ = FULL_MORALE;
    int obstructions_ = 0;
    bool forceFlee_ = false;
    bool isHeroTouching_ = false;
    Ref<Creature> touchObj_;
    Ref<Creature> target_;
    std::optional<Vec2> attackTarget_;
    // Where a hero who walks into it can't shove it from.
    Vec2 restingPlace_;

private:
    static constexpr double FULL_MORALE = 50;

    void decideAgainst(const Hero& hero, AIDecision& decision);
    bool isInRange(const Hero& hero, const AIDecision& decision) const;
    void updateUrgency();
    AIAction cautiousAction(const Hero& hero, bool inRange);
    bool backsOff(const Hero& hero) const;

    double startAttack(const AIDecision& decision);
    double closeIn(const AIDecision& decision);
    Vec2 flightGoal(Vec2 danger);
    void drawStrafeSide();
    void taunt(const Hero* hero);

    void meleeAttackState();
    void drawBow();
    // Answers whether another arrow follows.
    bool shootArrow();
    void bodyAttackState();
    void leap(Vec2 plannedAim, Vec2 hero);
    void flyLeap();

    AttackTimeline timeline_;
    bool strafesLeft_ = false;
    bool attackAligned_ = false;
    bool isArmed_ = false;
    int attackShots_ = 0;
    bool hasLoot_ = true;
    bool countedDead_ = false;
};

// The frame time of the last cry of a falling enemy, and of the last word of a fanatic. Each launch starts them afresh.
extern double g_lastFallingCryTime;
extern double g_lastWordTime;

// Builds an enemy of a kind from numbers that hold the caller's already, and puts it into the object layer. It is
// for the kinds that work some of their numbers out from the caller's.
template <class Kind = Npc, class... Extra>
Kind& addNPC(NpcParams merged, Extra&&... extra) {
    return g_objGroup->add<Kind>(std::move(merged), std::forward<Extra>(extra)...);
}

// Builds an enemy of a kind, the caller's numbers over its own, and puts it into the object layer.
template <class Kind = Npc, class... Extra>
Kind& createNPC(NpcParams params, const SpawnParams& overrides, Extra&&... extra) {
    return addNPC<Kind>(overridden(std::move(params), overrides), std::forward<Extra>(extra)...);
}

}  // namespace zelkor
