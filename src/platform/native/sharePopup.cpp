/*
 * Shows a post in a popup for the player to pass on, and opens the folder for temporary pictures.
 * `showSharePopup` gives `showPopup` a function that fills the column through `addPost`: the
 * message, then the links, then a preview of each picture with its path, each below the last.
 */
#include "platform/native/sharePopup.h"

#include <fmt/core.h>

#include "platform/diagnostics.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "platform/error.h"
#include "platform/native/popup.h"
#include "platform/native/popupStyle.h"
#include "platform/native/system.h"
#include "platform/storage/disk.h"
#include "platform/storage/storage.h"

namespace zelkor {

using namespace popupStyle;

namespace {

constexpr double PREVIEW_HEIGHT = 120;

void addPreview(Group& column, const std::string& file) {
    // Worked out before the picture joins the column, since `below` would then count it too.
    const Vec2 middle = below(column) + Vec2{0, PREVIEW_HEIGHT / 2};
    try {
        // Read anew, as the file may have changed since a picture was last loaded from the same
        // path.
        g_stage->pictures().reload(file);
    } catch (const Error&) {
        // The data folder was moved while the game ran, and the picture went with it: it is no longer at that path.
        addParagraph(column, "Saved as " + file, SMALL_SIZE, FAINT_TEXT);
        return;
    }
    Image& picture = column.add<Image>(file);
    picture.filter = Filter::LINEAR;
    // A picture of 1920 by 960 is scaled by 0.125 and stands 240 wide.
    picture.setScale(PREVIEW_HEIGHT / picture.height());
    picture.setPosition(middle);

    // Transparent, so that only its outline shows over the picture.
    Rect& frame = column.add<Rect>(Vec2{picture.width() * picture.xScale, PREVIEW_HEIGHT}, Color{0, 0, 0, 0});
    frame.setStroke(EDGE, FIELD_EDGE);
    frame.setPosition(middle);
    addParagraph(column, "Saved as " + file, SMALL_SIZE, FAINT_TEXT);
}

void addPost(Group& column, const Post& post) {
    addParagraph(column, post.message, SMALL_SIZE);
    for (const std::string& link : post.links) addParagraph(column, link, SMALL_SIZE, GOLD);
    for (const std::string& file : post.images) addPreview(column, file);
    if (post.images.empty()) addParagraph(column, "No picture could be saved.", SMALL_SIZE, FAINT_TEXT);
}

}  // namespace

std::optional<Folder> temporaryFolder() {
    Disk disk;
    std::error_code error;
    // Never through a link, which could lead the picture anywhere.
    std::optional<Folder> folder = openFolderIn(g_storage->folder(), "tmp", disk, error);
    if (!folder)
        printDiagnostic(fmt::format("zelkor: can't use {}: {}", g_storage->folder().pathOf("tmp"), error.message()));
    return folder;
}

bool canShowSharePopup(std::string_view /*service*/) {
    return !g_system->device().isSimulator;
}

void showSharePopup(std::string_view /*service*/, const Post& post) {
    // `post` is captured by reference, so the column has to be filled before this call returns.
    showPopup(*g_stage, {.title = "Share", .addContent = [&post](Group& column) { addPost(column, post); }});
}

}  // namespace zelkor
