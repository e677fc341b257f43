// Every picture of the interface, and the application's icon.
#pragma once

#include "paint/gallery.h"

namespace forge::ui {

void addButtonSheet(Gallery& gallery);
void addAbilityScenes(Gallery& gallery);
void addMenuButtons(Gallery& gallery);
void addPanels(Gallery& gallery);
void addHud(Gallery& gallery);
void addApplicationIcon(Gallery& gallery);

}  // namespace forge::ui
