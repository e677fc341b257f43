/*
 * Draws the node tree into bitmaps, and holds what outlives a single node: the plain font, the
 * running sprite animations and the nodes awaiting release. Both captures go through `render`,
 * which builds a draw list from the stage and rasterizes it.
 */
#include "platform/display/stage.h"

#include <utility>

#include "platform/display/drawList.h"
#include "platform/display/fontFile.h"
#include "platform/display/rasterizer.h"
#include "platform/storage/disk.h"

namespace zelkor {

// Must point at a stage before `screen()` is called or a sprite plays, since both use it
// unchecked.
Stage* g_stage = nullptr;

namespace {

// Counts groups as well as their contents, but not `group` itself: a leaf beside a group of two
// leaves makes 4.
int countBelow(const Group& group) {
    int count = group.numChildren();
    for (int i = 0; i < group.numChildren(); ++i) {
        if (const Group* inner = group.child(i).asGroup()) count += countBelow(*inner);
    }
    return count;
}

}  // namespace

Stage::Stage(Screen screen) : screen_(screen) {}

// Defined here because the header only declares `FontFile`, and deleting it needs the full type.
Stage::~Stage() = default;

const FontFile& Stage::plainFont() {
    if (!plainFont_) plainFont_ = std::make_unique<FontFile>(readFontFile("Fonts", "plain.fnt"));
    return *plainFont_;
}

Bitmap Stage::render() {
    constexpr int PIXELS_PER_UNIT = 3;
    DrawList list;
    list.build(*this, PIXELS_PER_UNIT);
    return rasterize(list);
}

bool Stage::capture(const std::string& file) {
    return saveBitmap(render(), file);
}

bool Stage::capture(const Folder& folder, const std::string& name) {
    const std::optional<std::string> bytes = encodeBitmap(render(), formatOf(name));
    Disk disk;
    return bytes && !replaceFile(folder, name, *bytes, disk);
}

int Stage::nodeCount() const {
    // The overlay is not a child, so its contents are added separately.
    return countBelow(*this) + countBelow(overlay_);
}

Task Stage::animate(Owner& sprite, std::function<void(double ms)> advance) {
    return animations_.listen(sprite, std::move(advance));
}

void Stage::freeRemoved() {
    // A destructor may remove further nodes.
    while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

}  // namespace zelkor
