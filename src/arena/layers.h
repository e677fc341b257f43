// The draw layers of a run, back to front inside the camera, and what collides with what.
#pragma once

#include "platform/display/node.h"
#include "platform/physics/physics.h"

namespace zelkor {

extern Ref<Group> g_backgroundLayer;
extern Ref<Group> g_creatureLayer;
extern Ref<Group> g_heroLayer;
// The object layer. Every child is a `GameObject`, which the game scene steps.
extern Ref<Group> g_objGroup;
extern Ref<Group> g_foregroundLayer;

void buildLayers(Group& camera);
void removeLayers();

inline constexpr CollisionFilter g_environment{1, 7};
inline constexpr CollisionFilter g_heroFilter{2, 47};
inline constexpr CollisionFilter g_enemyFilter{4, 55};
// Blows find an item as they do an enemy. Nothing else cares about touching one, so the physics is spared that.
inline constexpr CollisionFilter g_itemFilter{4, 48};
inline constexpr CollisionFilter g_enemyDamageFilter{8, 34};
inline constexpr CollisionFilter g_heroDamageFilter{16, 4};
inline constexpr CollisionFilter g_allDamageFilter{32, 14};

// Where a collider waits between its uses.
inline constexpr Vec2 PARKED{-10000, -10000};

}  // namespace zelkor
