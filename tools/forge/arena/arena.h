// The stage and everything on it that is not a creature.
#pragma once

#include "paint/gallery.h"

namespace forge::arena {

void addSky(Gallery& gallery);
void addPillar(Gallery& gallery);
// The face's eyes and its glows.
void addFaceLights(Gallery& gallery);
// What blows leave behind: sparks, dust, blood, flames.
void addHitEffects(Gallery& gallery);
// Powers, spells and halos.
void addMagic(Gallery& gallery);
void addPickups(Gallery& gallery);
void addWeapons(Gallery& gallery);

inline void addArena(Gallery& gallery) {
    for (const auto add : {addSky, addPillar, addFaceLights, addHitEffects, addMagic, addPickups, addWeapons}) {
        add(gallery);
    }
}

}  // namespace forge::arena
