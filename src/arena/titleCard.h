// The game's name across the covered screen, with which it opens and ends.
#pragma once

#include <string_view>

#include "frame/bmFont.h"

namespace zelkor {

class TitleCard final : public Group {
public:
    explicit TitleCard(Color color, std::string_view text = "zelkor", double size = 100);

    struct Showing {
        double delay = 0;
        double hold = 0;
        Easing fadeOut = Easing::LINEAR;
    };

    // Fades in with its sound, holds, fades out and removes itself.
    void show(Showing showing, Callback onGone);

private:
    BMFont font_;
};

// Puts `g_fadeRect` on the stage, in front of everything.
void raiseCover(Color color, double alpha);

}  // namespace zelkor
