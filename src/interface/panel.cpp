#include "interface/panel.h"

#include "frame/text.h"
#include "platform/display/shapes.h"
#include "platform/display/stage.h"

namespace zelkor {

Image& addPanelBackground(Group& parent, std::string_view path) {
    Image& background = parent.add<Image>(path);
    background.fillColor = BGCOLORUP;
    return background;
}

Node& addShade(Group& parent, int opacity) {
    const Box& bounds = screen().bounds;
    // Tall enough for its panel to be moved down for a shared picture.
    Rect& shade = parent.add<Rect>(Vec2{bounds.width(), 2 * bounds.height()}, Color{16, 10, 40, opacity});
    shade.setPosition(bounds.center());
    return shade;
}

}  // namespace zelkor
