// The fixture for tests of the presentation kit: the settings and the fonts, on an otherwise empty stage.
#pragma once

#include "core.h"
#include "frame/text.h"
#include "platform/display/stage.h"
#include "settings.h"
#include "support/platformTest.h"

namespace zelkor {

class KitTest : public PlatformTest {
protected:
    KitTest() {
        loadSettings();
        loadDeviceProfile();
    }

    Fonts fonts;
    Group& layer = g_stage->add<Group>();
    double gameTime = 0;
};

}  // namespace zelkor
