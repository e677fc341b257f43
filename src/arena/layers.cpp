/*
 * Makes a run's draw layers as children of the camera, in the order of one table, so that each is
 * drawn over those before it, and later removes whichever remain.
 */
#include "arena/layers.h"

namespace zelkor {

Ref<Group> g_backgroundLayer;
Ref<Group> g_creatureLayer;
Ref<Group> g_heroLayer;
Ref<Group> g_objGroup;
Ref<Group> g_foregroundLayer;

namespace {

constexpr Ref<Group>* BACK_TO_FRONT[] = {&g_backgroundLayer, &g_creatureLayer, &g_heroLayer, &g_objGroup,
                                         &g_foregroundLayer};

}  // namespace

void buildLayers(Group& camera) {
    for (Ref<Group>* layer : BACK_TO_FRONT) *layer = &camera.add<Group>();
}

void removeLayers() {
    for (const Ref<Group>* layer : BACK_TO_FRONT) removeIfPresent(*layer);
}

}  // namespace zelkor
