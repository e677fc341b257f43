// Puts a look's parts together in a pose.
#pragma once

#include "figures/look.h"
#include "figures/pose.h"

namespace forge::figures {

// One cell of a sheet.
Canvas paintFigure(const Look& look, const Pose& pose);

// A skeleton in pieces: `height` 0 is a heap on the ground, and `spread` 1 a heap's width.
Canvas paintBones(const Look& look, double height, double spread);

}  // namespace forge::figures
