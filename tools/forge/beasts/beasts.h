// The creatures that are not built on the human figure.
#pragma once

#include "paint/gallery.h"

namespace forge::beasts {

void addBats(Gallery& gallery);
void addBear(Gallery& gallery);
void addBirds(Gallery& gallery);
void addGnome(Gallery& gallery);
void addGolem(Gallery& gallery);
void addSlimes(Gallery& gallery);

inline void addBeasts(Gallery& gallery) {
    for (const auto add : {addBats, addBear, addBirds, addGnome, addGolem, addSlimes}) add(gallery);
}

}  // namespace forge::beasts
