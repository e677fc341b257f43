/*
 * Builds the bubble hidden at a scale of 1.9, then shows it with a sound and eases it to the scale
 * asked for.
 */
#include "combat/bubble.h"

#include "frame/sounds.h"
#include "frame/sprites.h"

namespace zelkor {

Sprite& addBubble(Group& view) {
    Sprite& bubble = loadSpriteClip(view, {.name = "Art/bubbleSprite.png",
                                           .size = 32,
                                           .frames = 4,
                                           .sheetWidth = 64,
                                           .sheetHeight = 64,
                                           .sequenceData = {{"play", {1, 2, 3, 4}, 350, ONCE}}});
    bubble.setScale(1.9);
    bubble.isVisible = false;
    return bubble;
}

void showBubble(Sprite& bubble, double scale) {
    bubble.isVisible = true;
    bubble.play();
    // The tween starts at 300 ms and ends at 500, so the tightening begins just before the 350 ms
    // clip is over.
    bubble.tween({.time = 200, .delay = 300, .scale = scale, .easing = Easing::IN_OUT_QUAD});
    AM->play(g_sounds->bubble);
}

}  // namespace zelkor
