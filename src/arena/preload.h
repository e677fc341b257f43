// Loads the pictures that the first fights need while the scene is made, so that no fight waits for them.
#pragma once

namespace zelkor {

void preloadPictures();

}  // namespace zelkor
