// What every menu, dialog and popup is: a group that can hold the interface's focus.
#pragma once

#include "platform/display/node.h"

namespace zelkor {

class Panel : public Group {
public:
    // Asked about every touch that no control took while the panel holds the focus. True gives the focus up.
    virtual bool looseFocus(const TouchEvent& /*touch*/) { return false; }
};

}  // namespace zelkor
