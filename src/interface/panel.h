// What every menu, dialog and popup is: a group that can hold the interface's focus.
#pragma once

#include <string_view>

#include "platform/display/image.h"

namespace zelkor {

class Panel : public Group {
public:
    // Asked about every touch that no control took while the panel holds the focus. True gives the focus up.
    virtual bool looseFocus(const TouchEvent& /*touch*/) { return false; }
};

// Tinted with the interface's colour.
Image& addPanelBackground(Group& parent, std::string_view path);
// Darkens the whole screen behind it, by an `opacity` of up to 255.
Node& addShade(Group& parent, int opacity);

}  // namespace zelkor
