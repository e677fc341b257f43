/*
 * Each call builds the same sheet description, 39 square frames in a 512 by 320 picture, and
 * `newButtonImage()` adds one frame to a group.
 */
#include "interface/buttonSheet.h"

namespace zelkor {

Sheet buttonSheet() {
    return {"UI/buttonSheet.png", {BUTTON_SIZE, BUTTON_SIZE}, 39, {512, 320}};
}

Image& newButtonImage(Group& parent, int frame) {
    Image& image = parent.add<Image>(buttonSheet(), frame);
    image.filter = Filter::LINEAR;
    return image;
}

}  // namespace zelkor
