// Every kind and every boss, from its appearing to its end.

#include "combat/projectile.h"
#include "enemies/enemyTest.h"
#include "frame/moreMath.h"

namespace zelkor {
namespace {

using testing::Contains;

// Counts hits rather than lost health. The enemy is not needed, but the parameter keeps the
// signature that the roster's function pointer asks for.
bool hurtsHero(const Npc&) {
    return g_hero->timesHit > 0;
}

// Accepts a projectile from anyone. The visitor cannot stop the walk early, so it gathers the
// answer with an or.
bool shoots(const Npc&) {
    bool found = false;
    g_game->forEachObject([&found](const GameObject& object) { found |= object.type == ObjectType::PROJECTILE; });
    return found;
}

// The state is a template argument because the roster holds plain function pointers, which cannot
// take a lambda that captures a state.
template <State WANTED>
bool enters(const Npc& enemy) {
    return enemy.state == WANTED;
}

bool runsFast(const Npc& enemy) {
    return length(enemy.body()->linearVelocity()) > 100;
}

// From its crouch into the air.
bool leaps(const Npc& enemy) {
    // The state alone is not enough: the sprite must also have reached its attack sequence.
    return enemy.state == State::ATTACK && enemy.sprite->sequence() == "attack";
}

bool fliesOverPillar(const Npc& enemy) {
    return std::abs(enemy.x) < 50 && std::abs(enemy.y) < Level::radius;
}

// An empty bossName marks an ordinary kind, and the test then expects no victory message.
struct Kind {
    std::string type;
    bool (*actsItsPart)(const Npc&);
    std::string bossName;
};

const Kind ROSTER[] = {
    {"soldier", hurtsHero},
    {"soldier2", hurtsHero},
    {"soldier3", hurtsHero},
    {"fanatic", hurtsHero},
    {"golem", hurtsHero},
    {"slime", leaps},
    {"redSlime", leaps},
    {"bat", hurtsHero},
    {"skeleton", hurtsHero},
    {"archer", shoots},
    {"skeletonArcher", shoots},
    {"wizard", enters<State::BLINK>},
    {"berserker", enters<State::CHARGE>},
    {"bear", runsFast},
    {"flappy", fliesOverPillar},
    {"lootGnome", enters<State::WARP>},
    {"blueSoldier", enters<State::BLOCK>, "Sir Steadfast"},
    {"bigSlime", leaps, "The Big Green One"},
    {"bossFanatic", hurtsHero, "Grand Zealot"},
    {"longshot", shoots, "Longshot"},
    {"bossBat", hurtsHero, "Fangz"},
    {"brawler", enters<State::CHARGE>, "Mc Fisto"},
    {"redWizard", shoots, "El Scorcho"},
    {"bigRedSlime", leaps, "The Big Red One"},
    {"darkKnight", hurtsHero, "The Dark Knight"},
    {"necromancer", enters<State::CAST>, "SkullRaiser"},
};

class RosterTest : public EnemyTest, public testing::WithParamInterface<Kind> {
protected:
    Ref<Npc> enter() {
        // An unknown type name makes value() throw, so a misspelt row fails here and not later on
        // a null enemy.
        const Ref enemy =
            dynamic_cast<Npc*>(game->spawn(spawnTypeNamed(GetParam().type).value(), {.position = Vec2{50, 0}}));
        EXPECT_EQ(g_game->liveEnemies, 1);
        EXPECT_TRUE(waitUntil([enemy] { return enemy->state != State::SPAWN; }, 15'000));
        return enemy;
    }

    // A hero who stays within a few strides of it, so that it never loses interest.
    static void stayNear(const Npc& enemy) {
        // A hero already closer than 65 is left where he stands, so he is not moved at every poll.
        // The loot gnome is never followed.
        if (enemy.params.name == CreatureName::LOOT_GNOME || lengthBetween(g_hero->position(), enemy.position()) < 65)
            return;
        g_hero->setPosition(pointBetweenPointsMax({}, pointBetweenPoints(enemy.position(), {}, 50), 120));
    }
};

TEST_P(RosterTest, ActsInItsOwnWayAndIsCountedDeadOnce) {
    const Ref<Npc> enemy = enter();
    ASSERT_TRUE(waitUntil(
        [&] {
            // Runs at every poll, because the enemy keeps moving while the test waits for its act.
            stayNear(*enemy);
            return GetParam().actsItsPart(*enemy);
        },
        120'000));

    const auto finishThemOff = [] {
        // Goes through all standing enemies, not just the one that was spawned. One that cannot be
        // attacked now is passed over and tried again at the next poll.
        for (Npc* standing : enemies()) {
            if (standing->canBeAttacked()) hit(*standing, 1, HitKind::FLYING_SWORD);
        }
        return g_game->liveEnemies <= 0;
    };
    ASSERT_TRUE(waitUntil(finishThemOff, 60'000));

    if (GetParam().bossName.empty()) {
        wait(1500);
    } else {
        EXPECT_TRUE(waitUntil([&] { return game->shows("You have defeated"); }));
        EXPECT_THAT(game->texts(), Contains(GetParam().bossName));
    }
    // The wait above also accepts a count below zero; this exact check catches a death that was
    // counted twice.
    EXPECT_EQ(g_game->liveEnemies, 0);
    EXPECT_GT(g_score, 0);
}

// Cuts the fight short in two ways, by the hero's death and by abandoning the run, and lets time
// pass after each so that leftover timers can fire. The last new fight must start without a single
// enemy object.
TEST_P(RosterTest, OutlivesTheHeroAndARestart) {
    enter();
    wait(1500);
    g_hero->die();
    ASSERT_TRUE(waitUntil([] { return g_game->isGameOver(); }));
    wait(1000);

    startFight();
    enter();
    wait(1500);
    g_game->abandonRun();
    wait(3000);

    startFight();
    EXPECT_EQ(g_game->liveEnemies, 0);
    EXPECT_TRUE(all<Npc>().empty());
}

// Names each test after its type, as GoogleTest takes only letters, digits and underscores there;
// the boss names contain spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, RosterTest, testing::ValuesIn(ROSTER),
                         [](const auto& kind) { return kind.param.type; });

}  // namespace
}  // namespace zelkor
