/*
 * Walks the stage and then its overlay, and keeps the shown nodes that overlap the screen, from
 * back to front. `visibleTexts` lists their texts, while `locate` also asks that the middle of the
 * node can be touched. Nothing is cached, so each call sees the tree as it stands.
 */
#include "playtest/sight.h"

#include <fmt/core.h>

#include "platform/display/image.h"
#include "platform/display/stage.h"

namespace zelkor {
namespace {

// A text counts as one thing, whatever it is made of.
void collect(const Node& node, std::vector<const Node*>& seen) {
    // A hidden group ends the walk for all that is inside it.
    if (!node.isShown()) return;
    if (const Group* group = node.asGroup(); group && !node.shownText()) {
        for (int index = 0; index < group->numChildren(); ++index) collect(group->child(index), seen);
    } else if (overlap(node.contentBounds(), screen().bounds)) {
        seen.push_back(&node);
    }
}

std::vector<const Node*> visibleNodes() {
    std::vector<const Node*> seen;
    collect(*g_stage, seen);
    collect(g_stage->overlay(), seen);
    return seen;
}

bool isShowing(const Node& node, std::string_view what) {
    const auto* image = dynamic_cast<const Image*>(&node);
    if (!image) return node.shownText() == what;
    // A bare path matches whatever the frame; `UI/sheet.png#9` matches frame 9 alone.
    return what == image->path() || what == fmt::format("{}#{}", image->path(), image->frame());
}

// False for what has been scrolled out of its window.
bool isInReach(const Node& node, Vec2 point) {
    for (const Group* group = node.parent(); group; group = group->parent()) {
        if (!group->admitsTouch(group->contentToLocal(point))) return false;
    }
    return screen().bounds.contains(point);
}

}  // namespace

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Node* node : visibleNodes()) {
        if (std::optional<std::string> text = node->shownText(); text && !text->empty()) texts.push_back(*text);
    }
    return texts;
}

std::optional<Vec2> locate(std::string_view what) {
    std::optional<Vec2> frontmost;
    for (const Node* node : visibleNodes()) {
        if (!isShowing(*node, what)) continue;
        const Vec2 middle = node->contentBounds().center();
        // The search goes on after a match: a later one lies further front and replaces it, unless
        // its middle is out of reach.
        if (isInReach(*node, middle)) frontmost = middle;
    }
    return frontmost;
}

}  // namespace zelkor
