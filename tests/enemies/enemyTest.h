// The fixture for tests of one enemy against a hero who can't be hurt and keeps to the middle of the pillar.
#pragma once

#include "arena/item.h"
#include "support/gameTest.h"

namespace zelkor {

class EnemyTest : public GameTest {
protected:
    void SetUp() override { startFight(); }

    void startFight(int level = 1) {
        startRun(level);
        g_invincible = true;
        g_hero->params.canFall = false;
        g_hero->setPosition({});
    }

    // Lets the enemy be, as between two thinks that lie far apart.
    Npc& spawnStill(SpawnType type, Vec2 position, const SpawnParams& params = {}) {
        Npc& enemy = spawn(type, position, params);
        enemy.holdBack();
        return enemy;
    }

    static HitResult hit(Creature& enemy, int damage, HitKind kind = HitKind::MELEE) {
        enemy.hitBy = kind;
        return enemy.takeDamage({.damage = damage}, g_hero);
    }

    static int count(ItemName name) {
        return static_cast<int>(std::ranges::count(g_game->itemsGroup, name, [](Item* item) { return item->name; }));
    }

    static int powerOnPillar() {
        int power = 0;
        for (const Item* item : g_game->itemsGroup) power += item->xp;
        return power;
    }
};

}  // namespace zelkor
