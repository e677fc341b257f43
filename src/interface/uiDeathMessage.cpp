/*
 * Finds the words for the end of a run and puts them on the screen. endingOfLastRun boils the
 * result down to an Ending, draw picks one of the messages for it, and addDeathMessage lays that
 * out line by line. The first step reads the global hero and game, so it has to run while they
 * still describe the run in question.
 */
#include "interface/uiDeathMessage.h"

#include <algorithm>

#include "arena/game.h"
#include "combat/hero.h"
#include "frame/text.h"
#include "platform/display/stage.h"
#include "platform/random.h"

namespace zelkor {

Ending endingOfLastRun(bool won) {
    // A hero who has not been hit for this long, in ms, can blame nobody for his fall.
    constexpr double UNHURT_TIME = 4000;

    if (won) return Ending::WIN;
    if (!g_hero) return Ending::GENERAL;
    if (g_hero->death == DeathCause::CAKE) return Ending::CAKE;
    // The killer is looked at before the fall, so a hero slain by a soldier while falling still
    // counts as SOLDIER. Any other killer passes on to the tests below.
    if (g_hero->death == DeathCause::SLAIN) {
        if (g_hero->slainBy == CreatureName::SOLDIER) return Ending::SOLDIER;
        if (g_hero->slainBy == CreatureName::WIZARD) return Ending::FIRE;
        if (g_hero->slainBy == CreatureName::BEAR) return Ending::BEAR;
    }
    if (!g_hero->isFalling) return Ending::GENERAL;
    // With the last hit at 6000, a fall at 10000 is exactly 4000 later and still FALL; from 10001
    // on it is UNHURT_FALL.
    return g_game->time - g_hero->lastDamageTime > UNHURT_TIME ? Ending::UNHURT_FALL : Ending::FALL;
}

std::vector<std::string_view> messagesFor(Ending ending) {
    switch (ending) {
        // Leaves the switch for the general list at the end.
        case Ending::GENERAL: break;
        case Ending::SOLDIER:
            return {"You got the point", "Impaled. How traditional",  "He had a sword too",
                    "Outranked",         "Someone just got promoted", "Slain by a man\nwho is paid by the hour"};
        case Ending::FALL:
            return {"Gravity gets the assist", "Lovely view, briefly", "Shown the way out",
                    "The good news:\nyou missed the pillar"};
        case Ending::UNHURT_FALL:
            return {"Nobody pushed you", "The edge has not moved", "Clouds bear no weight",
                    "One small step.\nOne very long wait."};
        case Ending::CAKE: return {"Just desserts"};
        case Ending::FIRE: return {"Well done. Very well done", "You smell delicious"};
        case Ending::BEAR: return {"Loved to pieces", "The hug was free.\nThe ribs were extra."};
        case Ending::WIN: return {"You are the Zelkor"};
    }
    return {"That could have gone better",
            "The pillar is unimpressed",
            "A bold strategy",
            "Your legend was brief",
            "Have you tried not dying?",
            "The position is open again",
            "Here lies a hero.\nMostly here.\nSome of it over there."};
}

std::string_view DeathMessages::draw(Ending ending) {
    const std::vector<std::string_view> messages = messagesFor(ending);
    const auto drawIndex = [&] { return random(1, static_cast<double>(messages.size())); };
    const int first = drawIndex();
    // Draws once more on a repeat, which makes repeats rarer but not impossible; an ending with a
    // single message repeats regardless. What is compared is the position, counted from 1, even if
    // the ending has changed.
    lastIndex_ = first == lastIndex_ ? drawIndex() : first;
    return messages[lastIndex_ - 1];
}

Node& addDeathMessage(Group& parent, std::string_view message) {
    constexpr double LINE_SPACING = 30;

    Group& lines = parent.add<Group>();
    // For "The good news:\nyou missed the pillar" the break is at 14, so the lines are 0 to 14 and
    // 15 to 36; start then becomes 37, past the size of 36, and the loop ends. An empty message
    // still yields one empty line.
    for (std::size_t start = 0; start <= message.size();) {
        const std::size_t end = std::min(message.find('\n', start), message.size());
        const Vec2 top{0, LINE_SPACING * lines.numChildren()};
        NEWTEXT_CENTERED(lines, message.substr(start, end - start), top, g_headerFont);
        start = end + 1;
    }
    // Placed only after the last line is in, since the height to centre depends on how many there
    // are.
    lines.place(Anchor::CENTER, screen().contentCenter() - Vec2{0, 40});
    lines.setScale(1.35);
    return lines;
}

}  // namespace zelkor
