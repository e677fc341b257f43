// The big message: large letters that zoom in over the arena, stay for three seconds and fade.
#pragma once

#include <string>
#include <vector>

#include "frame/text.h"

namespace zelkor {

// `onGone` runs when the message has faded. With the hero dead nothing shows and it never runs, nor does it when a
// new run starts first.
void showIntermissionMsg(const std::vector<std::string>& lines, Callback onGone = {}, Color color = GOLDCOLOR);

}  // namespace zelkor
