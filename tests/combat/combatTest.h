// The fixture for the rules of the fight: the hero in the middle of the pillar, and enemies that only stand there.
#pragma once

#include "combat/projectile.h"
#include "enemies/mobSoldier.h"
#include "frame/moreMath.h"
#include "platform/time/scheduler.h"
#include "support/gameTest.h"

namespace zelkor {

inline constexpr Vec2 UP{0, -1}, DOWN{0, 1}, LEFT{-1, 0}, RIGHT{1, 0};

class Dummy final : public Npc {
public:
    using Npc::Npc;

private:
    bool enemyThink(bool /*force*/) override { return false; }
};

class CombatTest : public GameTest {
protected:
    // Abilities go on the keys 1, 2 and 3. The hero stands at (0, 0), facing right.
    void begin(std::initializer_list<Power> powers = {}, int upgrade = 0, ClassName className = ClassName::HERO) {
        if (!game) launch();
        g_player->currentClass = className;
        for (const Power power : powers) {
            PowerItem& item = g_player->getItem(power);
            item.upgrade = upgrade;
            item.enabled = item.type == PowerType::BOOST;
            if (!item.enabled) g_player->addItem(item);
        }
        g_spawnDelay = 0;
        startRun();
        waitUntil([] { return !g_hero->body()->isSensor() && g_game->time > g_timeTillNextPush; });
        g_hero->setPosition({0, 0});
        g_hero->changeFacing(RIGHT);
    }

    // A soldier with five hearts and a bow.
    static NpcParams dummyParams() {
        NpcParams p = soldierParams();
        p.health = 5;
        p.stunTime = 550;
        p.spawnInstant = true;
        p.spawnDelay = 0;
        p.xp = 0;
        p.dropHealth = false;
        p.projectile = "Art/arrow.png";
        p.projectileSpeed = 3;
        p.attackRadius = 3;
        return p;
    }
    static NpcParams shieldedParams(int points = 4) {
        NpcParams p = dummyParams();
        p.hasShield = true;
        p.shieldHealth = points;
        return p;
    }
    // It is yet to appear.
    static Npc& addDummy(Vec2 position, NpcParams params = dummyParams()) {
        return createNPC<Dummy>(std::move(params), {.position = position});
    }
    // It is solid, and faces left.
    Npc& dummy(Vec2 position, NpcParams params = dummyParams()) {
        Npc& enemy = addDummy(position, std::move(params));
        EXPECT_TRUE(waitUntil([&enemy] { return enemy.hasBody() && !enemy.body()->isSensor(); }));
        enemy.changeFacing(LEFT);
        return enemy;
    }

    // How long it takes to come true, to the frame.
    double timeUntil(const std::function<bool()>& isDone, double limit = 20'000) {
        const double start = g_scheduler->now();
        EXPECT_TRUE(waitUntil(isDone, limit));
        return g_scheduler->now() - start;
    }
    void waitOutDamageGate() { wait(g_timeTillNextDamage + 2 * FRAME_MS); }
    void swing() {
        game->key("space");
        wait(g_attackCoolDown);
    }
    void walkOff(const std::string& key) {
        game->key(key, KeyPhase::DOWN);
        EXPECT_TRUE(waitUntil([] { return g_hero->isFalling; }));
        game->key(key, KeyPhase::UP);
    }

    // For times that pass through a few frames of input, timers and states.
    static constexpr double SLACK = 5 * FRAME_MS;
};

}  // namespace zelkor
