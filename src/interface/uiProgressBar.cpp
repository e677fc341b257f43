/*
 * Draws the level track from the player's profile and then animates the last run along it. The
 * constructor builds the resting picture: a faint strip up to the furthest level, a peg for every
 * tenth level, the boss figures or question marks, and the hero at the run's start. It also keeps
 * the run's strip, the hero and the pegs, which animate() later stretches, moves and lights. Both
 * go through placeOf() to turn a level into a distance along the track, so strips, pegs and
 * figures line up.
 */
#include "interface/uiProgressBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "frame/ctrans.h"
#include "frame/sprites.h"
#include "frame/text.h"
#include "profile/player.h"
#include "settings.h"

namespace zelkor {
namespace {

constexpr int BOSS_EVERY = 10;
// The side of a square frame in the sheets. A sheet must have room for its frames: 512 by 320
// gives 8 columns and 5 rows, 40 cells, enough for the 33 frames of the first boss.
constexpr double CELL = 64;
// Of the figures' middles above the track, so that they stand on it: any lower, and their feet would hide the pegs
// that light up and the strip of the run.
constexpr double FIGURE_RISE = 9;
constexpr double HERO_RISE = 7;

// What is needed to show one boss idling. The table below is indexed by level, so it needs an
// entry for every tenth level up to g_maxLevels, and moving a row gives its figure to another
// level.
struct BossFigure {
    std::string_view sheet;
    int frames;
    Vec2 sheetSize;
    double idleTime;
    std::vector<int> idle;
    double offset = 0;  // downward
    double spriteScale = 1;
};

// In the order of their levels.
// clang-format off
const BossFigure progressBosses[] = {
    {"blueSoldierShieldSprite", 33, {512, 320}, 3000, {1, 1, 30, 30, 1, 1, 4, 1}},
    {"bigSlime",         9, {192, 192}, 3000, {1, 1, 1, 1, 2, 1, 3, 1, 2, 1, 3, 1, 2, 1, 3, 1, 1, 1, 4, 1, 4, 1, 1, 1,
                                               1, 1, 1, 1}, 2, 0.75},
    {"bossFanatic",     31, {512, 256}, 4000, {1, 1, 6, 4, 4, 4, 28, 28, 28, 4, 4, 4, 6, 1, 1, 1, 1, 1, 1, 1}},
    {"bossArcher",      31, {512, 256}, 4000, {1, 1, 4, 5, 6, 6, 1, 1, 1, 29, 29}},
    {"bossBat",          4, {128, 128}, 2500, {1, 2, 1, 3, 1, 1, 2, 1, 3, 1, 2, 1, 3, 1, 2, 1, 3, 1, 2, 1, 3, 1, 2, 4,
                                               2, 4, 3, 1, 2, 1, 3}},
    {"brawler",         44, {512, 384}, 2000, {1, 1, 1, 1, 19, 20, 19, 20, 19, 20, 1, 1, 1, 1, 1, 1, 1}, -1.5},
    {"redWizardSprite", 31, {512, 256}, 2500, {1, 1, 1, 4, 4, 5, 7, 6, 7, 6, 7, 6, 7, 5, 4, 1, 1, 1, 1, 1, 1, 1}},
    {"bigRedSlime",      9, {192, 192}, 2500, {1, 1, 1, 1, 2, 1, 3, 1, 2, 1, 3, 1, 2, 1, 3, 1, 1, 1, 4, 1, 4, 1, 4, 1,
                                               4, 1, 1, 1, 1, 1, 1, 1}, 2, 0.75},
    {"darkKnight",      31, {512, 256}, 3500, {1, 4, 22, 22, 22, 22, 4, 5, 5, 1, 1, 1, 1}, -3},
    {"necromancer",     31, {512, 256}, 3200, {1, 1, 4, 4, 5, 7, 6, 7, 6, 7, 6, 7, 5, 4, 4, 4, 1, 1, 1, 1, 1, 1}},
};
// clang-format on

SpriteDescriptor figure(std::string_view sheet, int frames, Vec2 sheetSize, std::vector<Sequence> sequences) {
    return {.name = fmt::format("Art/{}.png", sheet),
            .size = CELL,
            .frames = frames,
            .sheetWidth = sheetSize.x,
            .sheetHeight = sheetSize.y,
            .sequenceData = std::move(sequences)};
}

SpriteDescriptor heroFigure() {
    return figure(characterClass(g_player->currentClass).name, 31, {512, 320},
                  {{"idle", {1}, 1, ONCE}, {"moveRight", {14, 15, 14, 16}, 600}});
}

// Level 1 is drawn at the left end.
int onTrack(int level) {
    return level == 1 ? 0 : level;
}

// In ms.
double walkTime(int levels) {
    // A fixed second plus 70 ms a level, so even a run that ended where it began takes time: 0
    // levels give 1000 ms, 22 levels give 2540 ms.
    return 1000 + levels * 70;
}

}  // namespace

ProgressBar::ProgressBar(bool won)
    : won_(won),
      start_(onTrack(g_player->startLevel)),
      end_(onTrack(g_player->currentLevel)),
      track_(add<Image>("UI/progressBar.png")) {
    track_.place(Anchor::TOP_LEFT, {});
    const int reached = onTrack(g_player->maxLevel);
    addStrip(0, reached, {0, 0, 255}).alpha = 0.25;
    // The extra tenth of a level keeps the strip from having no width when the run ended on the
    // level it started from. It waits invisible and almost flat until animate() stretches it.
    runStrip_ = &addStrip(start_, end_ + 0.1, {0, 255, 0});
    runStrip_->xScale = 0.01;
    runStrip_->alpha = 0;

    for (int level = 0; level <= g_maxLevels; level += BOSS_EVERY) {
        addPeg(level);
        // The larger of the two levels counts, so a boss reached in this run is shown even if the
        // profile's furthest level is lower.
        if (level > 0) addBoss(level, level <= std::max(reached, end_));
    }
    hero_ = &loadCharacterSprite(*this, heroFigure());
    hero_->setPosition({placeOf(start_), -HERO_RISE});
}

double ProgressBar::placeOf(double level) const {
    // The level is a double, so this division keeps its fraction; with whole numbers each level
    // short of the last would land at 0.
    return level / g_maxLevels * realWidth();
}

Rect& ProgressBar::addStrip(double from, double to, Color color) {
    Rect& strip = add<Rect>(Vec2{placeOf(to - from), 6}, color, 2);
    // Placed by its left end, which stays at the start of the run while xScale grows, so the strip
    // extends to the right.
    strip.place(Anchor::CENTER_LEFT, {placeOf(from), centerLine() + 0.4});
    return strip;
}

void ProgressBar::addPeg(int level) {
    Image& peg = add<Image>("UI/peg.png");
    peg.setPosition({placeOf(level), centerLine()});
    peg.setScale(0.5);
    pegs_[level] = &peg;
    NEWTEXT_CENTERED(*this, level, peg.position() + Vec2{0, 12});
}

void ProgressBar::addBoss(int level, bool isMet) {
    if (!isMet) {
        BMText& unknown = add<BMText>("?");
        unknown.place(Anchor::BOTTOM_CENTER, {placeOf(level), -4});
        unknown.alpha = 0.75;
        return;
    }
    // Level 10 gives index 0 and level 100 gives index 9. Level 0 would give -1, which is why the
    // constructor skips it.
    const BossFigure& boss = progressBosses[level / BOSS_EVERY - 1];
    SpriteDescriptor descriptor = figure(boss.sheet, boss.frames, boss.sheetSize, {{"idle", boss.idle, boss.idleTime}});
    descriptor.spriteScale = boss.spriteScale;
    Sprite& sprite = loadCharacterSprite(*this, descriptor);
    // The offset counts downward and the rise upward: an offset of 2 puts the middle at -7, one of
    // -3 at -12.
    sprite.setPosition({placeOf(level) - 1, boss.offset - FIGURE_RISE});
    sprite.play();
}

void ProgressBar::animate() {
    constexpr double DELAY = 200;

    hero_->play("moveRight");
    const double time = walkTime(end_ - start_);
    // The strip and the hero share one time and one delay, so that the green end keeps up with the
    // walker.
    runStrip_->tween({.time = time, .delay = DELAY, .xScale = 1, .alpha = 1});
    hero_->tween({.time = time, .delay = DELAY, .x = placeOf(end_)});

    for (const auto& [level, peg] : pegs_) {
        // The level where a lost run ended was not beaten, but a won run includes it. A lost run
        // from 21 to 43 lights pegs 30 and 40, after 1630 and 2330 ms; one that ended at 40 lights
        // just 30.
        const bool isBeaten = level > 0 && level >= start_ && (level < end_ || won_);
        if (!isBeaten) continue;
        // Each takes the stashed place of the one before, which runs on; all of them go with the bar.
        timerStash["progressTimer"] = after(walkTime(level - start_), [lit = peg] { lit->fillColor = {255, 255, 0}; });
    }
}

ProgressBar& createProgressBar(Group& parent, bool won) {
    return parent.add<ProgressBar>(won);
}

}  // namespace zelkor
