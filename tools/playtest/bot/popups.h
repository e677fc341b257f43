// How the bot gets past whatever interrupts play.
#pragma once

namespace zelkor {
class Playtest;
}

namespace zelkor::bot {

// Whether one of the system's popups is up, such as the question whether to quit. The back key dismisses them.
bool isPopupShowing();
// Whether a popup, a dialog or the pause panel waits for the player.
bool isInterrupted();

// Makes one move towards going on. It buys a power only where it has to, and declines all else.
void answerInterruption(Playtest& game);

}  // namespace zelkor::bot
