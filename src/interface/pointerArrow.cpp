/*
 * Builds the arrow from an image and an optional caption, then pulses the scale of the whole
 * group, so that both swell together.
 */
#include "interface/pointerArrow.h"

#include "frame/text.h"

namespace zelkor {

PointerArrow::PointerArrow(const ArrowOptions& options) {
    Image& picture = add<Image>("UI/arrow.png");
    picture.filter = Filter::LINEAR;
    picture.rotation = options.rotation;
    if (!options.caption.empty()) {
        NEWTEXT(*this, options.caption, options.captionPosition, g_headerFont).setTextColor(GOLDCOLOR);
    }
    setPosition(options.position);
    setScale(options.scale);
    pulseObjScale(*this, pulse_, options.amplitude, options.period);
    // The pulse has no motion of its own: this step moves it on every frame.
    everyFrame([this] { pulseObjOnFrame(*this, pulse_); });
}

PointerArrow& addYellowArrow(Group& parent, const ArrowOptions& options) {
    return parent.add<PointerArrow>(options);
}

}  // namespace zelkor
