// The root of the display list, and the screen that it is drawn on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/color.h"
#include "platform/display/node.h"
#include "platform/display/picture.h"
#include "platform/listeners.h"

namespace zelkor {

class Folder;

struct FontFile;

// In content units. The content area starts at (0, 0) and is centred on a screen that may be wider or taller.
struct Screen {
    Vec2 contentSize;
    Box bounds;  // the whole screen; its left and top are 0 or negative

    Vec2 contentCenter() const { return contentSize / 2; }
};

class Stage : public Group {
public:
    Filter defaultFilter = Filter::LINEAR;

    explicit Stage(Screen screen);
    ~Stage() override;

    const Screen& screen() const { return screen_; }
    // Drawn and touched in front of everything else. It is not one of the stage's children.
    Group& overlay() { return overlay_; }
    const Group& overlay() const { return overlay_; }
    Pictures& pictures() { return pictures_; }
    const FontFile& plainFont();

    // Loads a picture now, so that its first use costs nothing.
    void preload(std::string_view path) { pictures_.get(path); }

    // Draws the stage into a file: a JPEG when the name ends in ".jpg", else a PNG. Answers whether it was written.
    bool capture(const std::string& file);
    bool capture(const Folder& folder, const std::string& name);

    int nodeCount() const;

    // Calls `advance` with the length of each frame, for as long as a sprite plays.
    Task animate(Owner& sprite, std::function<void(double ms)> advance);
    void advanceSprites(double ms) { animations_.emit(ms); }

    // Keeps a removed node's memory until `freeRemoved`, at the end of the frame.
    void discard(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void freeRemoved();

private:
    Bitmap render();

    Screen screen_;
    Pictures pictures_;
    std::unique_ptr<FontFile> plainFont_;
    Listeners<double> animations_;
    Group overlay_;
    std::vector<std::unique_ptr<Node>> removed_;
};

extern Stage* g_stage;

inline const Screen& screen() {
    return g_stage->screen();
}

}  // namespace zelkor
