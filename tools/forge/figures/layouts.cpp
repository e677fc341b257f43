/*
 * Paints a look pose by pose and joins the frames into a sprite sheet. Each sheet function works
 * with a Style, which holds the standing and striking poses for each facing, and chains calls on
 * Frames. Those calls append cells, so their order fixes the frame numbers, and a pose put in or
 * taken out shifts all the frames behind it. toSheet ends the chain: it refuses a frame that
 * touches the edge of its cell, then lays out the grid, whose rows have to leave room for the
 * frames.
 */
#include "figures/layouts.h"

#include <fmt/core.h>

#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "figures/poses.h"
#include "figures/puppet.h"

namespace forge::figures {
namespace {

using namespace poses;
using enum Facing;
using enum Mood;

constexpr int COLUMNS = 8;

// One loop walks all four borders at once, as a cell is CELL pixels both ways. Any alpha above 0
// counts, however faint.
bool touchesEdge(const Canvas& cell) {
    for (int i = 0; i < CELL; ++i) {
        if (cell.at(i, 0).a || cell.at(i, CELL - 1).a || cell.at(0, i).a || cell.at(CELL - 1, i).a) return true;
    }
    return false;
}

// The frames of one sheet, added in order. The comments below give their numbers, which count from 1.
class Frames {
public:
    Frames(const Look& look, const Style& style) : look_(look), style_(style) {}

    // The poses are painted at once, so a frame's number is its place in cells_ plus 1.
    Frames& add(std::initializer_list<Pose> poses) {
        for (const Pose& pose : poses) cells_.push_back(paintFigure(look_, pose));
        return *this;
    }

    // Standing and two steps; side on, the moment between the steps comes before them.
    Frames& walk(Facing facing) {
        const Pose stand = style_.stand[facing];
        add({stand});
        // This makes the side view four frames long and the others three, so opening() comes to 3
        // + 3 + 3 + 3 + 4 = 16.
        if (facing == RIGHT) add({walking(stand, 0)});
        return add({walking(stand, 1), walking(stand, -1)});
    }

    Frames& blow(Facing facing) { return add({style_.windUp[facing], style_.strike[facing], style_.recoil[facing]}); }

    // Frames 1 to 16 of most sheets.
    Frames& opening() { return walk(DOWN).blow(DOWN).walk(UP).blow(UP).walk(RIGHT); }

    Frames& collapse() { return add({STAGGER, KNEEL, SLAIN}); }
    Frames& bothDeaths() { return collapse().add({REEL, TOPPLE, SPRAWL}); }
    Frames& fall() { return add({falling(1), falling(-1)}); }
    Frames& taunt(Mood mood = SHOUTING) { return add({taunting(style_.stand[DOWN], mood)}); }

    // Frames 21 to 23 crumble, 24 and 25 fall, 26 and 27 shatter.
    Frames& skeletonEnds() {
        // The numbers above hold only if 20 frames are there already, as after swordsmanFrames or
        // bowmanFrames.
        add({moved(STAGGER, {0, 2})}).bones(0.8, 0.8).bones(0, 1);
        return fall().bones(1.6, 1.5).bones(1.1, 2.4);
    }

    // All cells are checked before the sheet is joined, so one bad frame means no sheet at all.
    // The message adds 1 to the index to give the frame numbers used in the comments.
    Canvas toSheet(int rows, int columns = COLUMNS) const {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (touchesEdge(cells_[i])) throw std::runtime_error(fmt::format("frame {} overflows its cell", i + 1));
        }
        return sheet(cells_, columns, rows);
    }

private:
    Frames& bones(double height, double spread) {
        cells_.push_back(paintBones(look_, height, spread));
        return *this;
    }

    // Held by reference, so the look and the style must outlive the Frames.
    const Look& look_;
    const Style& style_;
    std::vector<Canvas> cells_;
};

// Frames 1 to 20. Side on, the blow is played as 17, 20, 18, 19, 18.
Frames swordsmanFrames(const Look& look) {
    // The chain ends in a reference to a temporary, and the return copies the Frames out before
    // that is gone. In the order played, the poses are wind up, strike, recoil, follow through and
    // recoil.
    return Frames(look, SWORDPLAY)
        .opening()
        .add({SWORDPLAY.windUp[RIGHT], SWORDPLAY.recoil[RIGHT], FOLLOW_THROUGH[RIGHT], SWORDPLAY.strike[RIGHT]});
}

// Frames 1 to 20. The bow stays drawn in 19, which an archer holds while it aims.
Frames bowmanFrames(const Look& look) {
    const Pose drawn = ARCHERY.strike[RIGHT];
    return Frames(look, ARCHERY).opening().add({ARCHERY.windUp[RIGHT], drawn, drawn, ARCHERY.recoil[RIGHT]});
}

}  // namespace

// Frame 20 repeats the strike of 18. The 34 frames need five rows, as four hold only 32.
Canvas heroSheet(const Look& look) {
    return Frames(look, SWORDPLAY)
        .opening()
        .blow(RIGHT)                                                            // 17-19
        .add({SWORDPLAY.strike[RIGHT]})                                         // 20
        .collapse()                                                             // 21-23
        .fall()                                                                 // 24, 25
        .add({HALF_RAISED, feeling(HOIST, SHOUTING), HOIST})                    // 26-28
        .add({CAST[DOWN], CAST[UP], CAST[RIGHT]})                               // 29-31
        .add({COIL[DOWN], COIL[UP], flaring(feeling(COIL[RIGHT], FIERCE), 0)})  // 32-34
        .toSheet(5);
}

// The 24 frames fill four rows of six exactly, so one more pose would need another row.
Canvas fallbackSheet(const Look& look) {
    return Frames(look, SWORDPLAY)
        .opening()
        .blow(RIGHT)         // 17-19
        .add({falling(1)})   // 20
        .collapse()          // 21-23
        .add({falling(-1)})  // 24
        .toSheet(4, 6);
}

// After frame 20 come the deaths in 21-26, the fall in 27 and 28, the taunt in 29 and a standing
// frame in 30.
Canvas soldierSheet(const Look& look) {
    return swordsmanFrames(look).bothDeaths().fall().taunt().add({SWORDPLAY.stand[DOWN]}).toSheet(4);
}

Canvas shieldBearerSheet(const Look& look) {
    return Frames(look, SWORDPLAY)
        .opening()
        .add({SWORDPLAY.windUp[RIGHT], COIL[RIGHT], SWORDPLAY.strike[RIGHT], FOLLOW_THROUGH[RIGHT]})  // 17-20
        .bothDeaths()                                                                                 // 21-26
        .fall()                                                                                       // 27, 28
        .taunt()                                                                                      // 29
        .add({SHIELD_BLOCK[DOWN], SHIELD_BLOCK[UP], SHIELD_BLOCK[RIGHT], SWORDPLAY.stand[DOWN]})      // 30-33
        .toSheet(5);
}

// Frames 21-26 are the deaths, 27 and 28 the fall, 29 a shouting taunt, 30 a fierce one and 31
// standing.
Canvas archerSheet(const Look& look) {
    return bowmanFrames(look).bothDeaths().fall().taunt().taunt(FIERCE).add({ARCHERY.stand[DOWN]}).toSheet(4);
}

Canvas fanaticSheet(const Look& look) {
    return Frames(look, BOXING)
        .opening()
        .blow(RIGHT)                // 17-19
        .bothDeaths()               // 20-25
        .fall()                     // 26, 27
        .add({RAGE})                // 28
        .taunt()                    // 29
        .taunt(FIERCE)              // 30
        .add({BOXING.stand[DOWN]})  // 31
        .toSheet(4);
}

Canvas berserkerSheet(const Look& look) {
    // An unarmed look such as BRAWLER gets the BOXING poses and an armed one such as BERSERKER
    // gets SWORDPLAY, under the same frame numbers.
    const Style& style = look.weapon.empty() ? BOXING : SWORDPLAY;
    Frames frames(look, style);
    // Adds ten frames: three walking, three charging, two winding up, then strike and recoil. It
    // serves DOWN and UP only, as walk(RIGHT) would add a fourth walking frame; the side view is
    // written out below.
    const auto walkChargeAndStrike = [&](Facing facing) {
        const Pose stand = style.stand[facing];
        frames.walk(facing).add({charging(stand, 0), charging(stand, 1), charging(stand, -1)});
        frames.add({style.windUp[facing]}).add({moved(style.windUp[facing], {0, 1})});
        frames.add({style.strike[facing], style.recoil[facing]});
    };
    walkChargeAndStrike(DOWN);                                    // 1-10
    frames.fall().bothDeaths().add({RAGE, moved(RAGE, {1, 1})});  // 11-20
    walkChargeAndStrike(UP);                                      // 21-30

    const Pose stand = style.stand[RIGHT];
    const Pose windUp = style.windUp[RIGHT];
    return frames
        .add({stand, walking(stand, 0), walking(stand, 1), walking(stand, 0), walking(stand, -1)})  // 31-35
        .add({charging(stand, 0), charging(stand, 1), charging(stand, 0), charging(stand, -1)})     // 36-39
        .add({windUp, feeling(moved(windUp, {-1, 1}), WINCING), style.strike[RIGHT]})               // 40-42
        .add({look.weapon.empty() ? flaring(style.strike[RIGHT], 7) : FOLLOW_THROUGH[RIGHT]})       // 43
        .add({feeling(style.recoil[RIGHT], FIERCE)})                                                // 44
        .toSheet(6);
}

// opening() does not fit here, because HALF_RAISED takes frame 4 and moves everything behind it by
// one.
Canvas darkKnightSheet(const Look& look) {
    const Pose raised = feeling(RAGE, FIERCE);
    const Pose stand = SWORDPLAY.stand[DOWN];
    return Frames(look, SWORDPLAY)
        .walk(DOWN)                                                                      // 1-3
        .add({HALF_RAISED})                                                              // 4
        .blow(DOWN)                                                                      // 5-7
        .walk(UP)                                                                        // 8-10
        .blow(UP)                                                                        // 11-13
        .walk(RIGHT)                                                                     // 14-17
        .add({SWORDPLAY.windUp[RIGHT], SWORDPLAY.strike[RIGHT], FOLLOW_THROUGH[RIGHT]})  // 18-20
        .add({SWORDPLAY.recoil[RIGHT], flaring(raised, 4)})                              // 21, 22
        .fall()                                                                          // 23, 24
        .add({STAGGER, KNEEL, feeling(moved(KNEEL, {1, 2}), LIFELESS), SLAIN})           // 25-28
        .add({stand, stand, stand})                                                      // 29-31
        .toSheet(4);
}

Canvas skeletonSheet(const Look& look) {
    return swordsmanFrames(look).skeletonEnds().toSheet(4);
}

Canvas skeletonArcherSheet(const Look& look) {
    return bowmanFrames(look).skeletonEnds().toSheet(4);
}

Canvas wizardSheet(const Look& look) {
    Frames frames(look, SORCERY);
    for (const Facing facing : {DOWN, UP, RIGHT}) {  // 1-7, 8-14, 15-22
        // The strike pose appears only with a flare, first of radius 5 and then of 7, behind the
        // recoil frame.
        const Pose gathering = SORCERY.strike[facing];
        frames.walk(facing).add({SORCERY.windUp[facing], SORCERY.recoil[facing]});
        frames.add({flaring(gathering, 5), flaring(gathering, 7)});
    }
    // The 22 frames so far plus 6 + 2 + 1 + 1 make 32, which fills four rows exactly.
    return frames.bothDeaths().fall().taunt().add({flaring(RAGE, 7)}).toSheet(4);  // 23-32
}

}  // namespace forge::figures
