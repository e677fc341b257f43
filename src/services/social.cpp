/*
 * Makes a button that takes a picture of the screen when released and opens the share popup with
 * it. The post is put together once, with its message and link, and each release adds a fresh
 * picture to a copy.
 */
#include "services/social.h"

#include "core.h"
#include "frame/flashText.h"
#include "interface/button.h"
#include "platform/display/stage.h"
#include "platform/native/sharePopup.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr std::string_view SERVICE = "twitter";
constexpr std::string_view SCREENSHOT = "zelkorhighscore.jpg";
constexpr double MENU_DROP = 50;

// Everything is back in its place before the next frame is drawn.
bool captureWithoutButtons(const Folder& folder, Node* menuUI, Node* menu) {
    const double menuY = menu ? menu->y : 0;
    if (menuUI) menuUI->isVisible = false;
    if (menu) menu->y += MENU_DROP;
    const bool isSaved = g_stage->capture(folder, std::string(SCREENSHOT));
    if (menuUI) menuUI->isVisible = true;
    if (menu) menu->y = menuY;
    return isSaved;
}

void share(Post post, Node* menuUI, Node* menu) {
    // The flash text is stopped before the capture, so that it does not get into the picture.
    g_flashText->stop();
    const std::optional<Folder> folder = temporaryFolder();
    // Without a folder or a saved picture, the popup still opens with the message and the link.
    if (folder && captureWithoutButtons(*folder, menuUI, menu)) post.images.push_back(folder->pathOf(SCREENSHOT));
    showSharePopup(SERVICE, post);
}

}  // namespace

std::string gameLink() {
    return isAndroid() ? g_androidLink : g_iOSLink;
}

Button* createTweatButton(Group& parent, std::string message, std::string link, Node* menuUI, Node* menu) {
    if (g_release && !canShowSharePopup(SERVICE)) return nullptr;
    Post post{.message = std::move(message)};
    if (!link.empty()) post.links.push_back(std::move(link));

    Button& button = parent.add<Button>(ButtonFrame::SHARE);
    // `share` takes the post by value, so pictures don't pile up over several releases.
    button.setOnRelease([&button, post, menuUI = Ref(menuUI), menu = Ref(menu)] {
        share(post, menuUI, menu);
        button.endPulse();
    });
    return &button;
}

}  // namespace zelkor
