// The scene's dealings with the objects of a run: the walks over them, and the counts and sweeps of the enemies.

#include "arena/camera.h"
#include "arena/game.h"
#include "arena/item.h"
#include "arena/level.h"
#include "enemies/npc.h"
#include "frame/clock.h"
#include "frame/floatingText.h"
#include "interface/ui.h"
#include "profile/player.h"

namespace zelkor {
namespace {

void forEachEnemy(void (Npc::*action)()) {
    g_game->forEachObject([action](GameObject& object) {
        if (auto* enemy = dynamic_cast<Npc*>(&object)) (enemy->*action)();
    });
}

}  // namespace

void Game::stepWorld() {
    if (!g_ui->busy) time += g_msPerFrame;
    g_camera->enterFrame();
    forEachObject([](GameObject& object) { object.enterFrame(); });

    std::erase_if(itemsGroup, [](const Ref<Item>& item) { return !item; });
    const std::size_t first = walk_.size();
    walk_.insert(walk_.end(), itemsGroup.begin(), itemsGroup.end());
    walkBack(first, [](GameObject& item) { static_cast<Item&>(item).itemEnterFrame(); });

    g_currentLevel->enterFrame();
}

void Game::forEachObject(const std::function<void(GameObject&)>& visit) {
    const Group* layer = g_objGroup;
    if (!layer) return;
    const std::size_t first = walk_.size();
    for (int i = 0; i < layer->numChildren(); ++i) walk_.push_back(&static_cast<GameObject&>(layer->child(i)));
    walkBack(first, visit);
}

// Plain pointers are safe here, because a removed node's memory lasts until the end of the frame.
void Game::walkBack(std::size_t first, const std::function<void(GameObject&)>& visit) {
    while (walk_.size() > first) {
        GameObject& object = *walk_.back();
        walk_.pop_back();
        if (!object.isGone()) visit(object);
    }
}

void Game::silenceObjects() {
    forEachObject([](GameObject& object) { object.silence(); });
}

void Game::enemySpawns() {
    ++liveEnemies;
}

void Game::enemyDies() {
    --liveEnemies;
    ++deadEnemies;
    g_player->addSacrifice();
}

void Game::stopAllEnemies() {
    forEachEnemy(&Npc::holdBack);
}

void Game::instaKillEnemies() {
    forEachEnemy(&Npc::instaKill);
}

void Game::awardScore(Vec2 position, int points) {
    floatingScore->drawFloatingText(position, points);
    g_player->addScore(points);
}

}  // namespace zelkor
