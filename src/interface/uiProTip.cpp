/*
 * Sells advice for XP: a press of the button charges the player and, if the charge goes through,
 * shows the next tip in a dialog. The shuffled deck lives in g_ui->proTips, so the place in the
 * round belongs to that object and not to the button. Its entries are views of string literals,
 * which last as long as the program, so shuffling copies no text.
 */
#include "interface/uiProTip.h"

#include <fmt/core.h>

#include "interface/dialog.h"
#include "interface/menuSounds.h"
#include "interface/ui.h"
#include "platform/random.h"
#include "profile/player.h"

namespace zelkor {
namespace {

constexpr int TIP_COST = 100;

constexpr std::string_view PRO_TIPS[] = {
    "A slime crouches before it leaps. Step aside, or hit it while it is still thinking. Thinking takes it a while.",
    "A charging berserker is poor at corners. Step out of his way and let him meet his colleagues.",
    "A wizard who goes over the edge just blinks back. Push him again before he has recharged. He has no second idea.",
    "A skeleton gets up again after five seconds. Push it off the pillar, and it can get up down there.",
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one tip on two lines
    "The loot gnome steals whatever you leave lying about. Every hit shakes some loose. Be quick: he has a gate to "
    "catch.",
    "PUSH sends arrows and fireballs back the way they came. No postage is due.",
    "Your shield blocks what you are facing, unless you are busy swinging. Your back has made no such arrangement.",
    "Soldiers with shields are very proud of their fronts. Visit the other side.",
    "An enemy who goes over the edge scores half as much again. There is also less to sweep up.",
    "Stuck? Pick an earlier level, gather power, and come back with a boost. The bards will leave that part out.",
    "The cake is free because nobody has lived to get the bill. Use your sword on it, and expect company.",
    "Every day brings a new sacrifice, and finishing it pays in power. The pillar is not cruel. It is just peckish.",
    "Skeletons hate fire.\nThey shatter when frozen and hit.",
    "SLIME PUDDING\n2 green slimes, beaten\n1 red slime, beaten harder\nA pinch of golem\nFREEZE until set\n"
    "Serves you right",
};

void buyTip() {
    g_player->logEvent("PROTIP");
    // A refused charge ends here, before next() is called, so it uses up no tip. The event above
    // is logged either way and so counts presses, not sales.
    if (!g_player->deductXP(TIP_COST)) return;
    playMenuSound(PAID_SOUND);
    g_dialog->show("PRO TIP", std::string(g_ui->proTips.next()), {.big = true});
}

}  // namespace

ProTips::ProTips() : tips_(std::begin(PRO_TIPS), std::end(PRO_TIPS)) {
    // The table holds 14 tips, so random() is asked for 1 to 14 and the minus one makes that an
    // index from 0 to 13. A tip may be swapped with itself, which changes nothing.
    for (std::string_view& tip : tips_) std::swap(tip, tips_[random(1, std::size(PRO_TIPS)) - 1]);
}

std::string_view ProTips::next() {
    // The counter just grows and the remainder picks the tip: counts 0 to 13 deal each tip once,
    // and 14 % 14 = 0 starts the same order again.
    return tips_[next_++ % tips_.size()];
}

Button& createProTipButton(Group& parent) {
    const ButtonCaption price{.text = fmt::format("{} @", TIP_COST),
                              .font = g_whiteFont,
                              .color = XPCOLORT,
                              .offset = {0, 36},
                              .scale = 1.29};
    Button& button = parent.add<Button>(ButtonFrame::PRO_TIP, ButtonOptions{.caption = price, .onRelease = buyTip});
    button.setScale(0.8);
    return button;
}

}  // namespace zelkor
