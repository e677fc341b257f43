/*
 * Drives the pooled sprite effects on a stage: plays them on a creature, lets time run, and checks
 * when a sprite is hidden, handed out again or lost to its holder. The fixture gives the effects a
 * background group, a layer and a game clock that the tests move by hand. A short effect has to
 * finish before its sprite can be reused, so most cases play, let time pass and then look at the
 * same sprite again. The last two cases check a clip that removes itself and the enlarging of
 * frames at load.
 */
#include "frame/effects.h"

#include "frame/kitTest.h"
#include "frame/sounds.h"

namespace zelkor {
namespace {

using enum EffectType;

class EffectsTest : public KitTest {
protected:
    EffectsTest() {
        // By the time the constructor's body runs, the members declared below are built, so both
        // groups exist and can be handed over.
        effects.reset(background, layer);
        creature.view = &g_stage->add<Group>();
        creature.radius = 10;
    }

    // gameTime is a plain number that wait() does not know of, so it is moved here by the same
    // amount. It moves after the wait: frames run during the wait still see the old game time.
    void pass(double ms) {
        wait(ms);
        gameTime += ms;
    }

    AudioManager audio;
    Sounds sounds;
    Effects effects{gameTime};
    Group& background = g_stage->add<Group>();
    GameObject& creature = g_stage->add<GameObject>();
};

TEST_F(EffectsTest, EveryShortEffectReturnsToItsPoolAndIsUsedAgain) {
    for (const EffectType type : {SPARK, PUFF, BLOODGUSHER, BLOOD2, BLOOD, SLIME, SPAWN}) {
        SCOPED_TRACE(static_cast<int>(type));
        const EffectSprite& first = effects.play(type, creature);
        const EffectSprite& second = effects.play(type, creature);
        EXPECT_NE(&first, &second);
        // Sparks and puffs go into the background group; the other five hang on the creature's
        // view.
        EXPECT_EQ(first.parent(), type == SPARK || type == PUFF ? &background : creature.view.get());
        pass(1800);
        // 1800 ms outlasts each of the seven types. A finished sprite is hidden and parked under
        // the layer.
        EXPECT_TRUE(first.isWithin(layer) && !first.isVisible);
        const EffectSprite& third = effects.play(type, creature);
        // Both sprites are free by now, and either may be handed out first.
        EXPECT_TRUE(&third == &first || &third == &second);
        EXPECT_TRUE(third.isVisible && third.isPlaying());
    }
}

TEST_F(EffectsTest, AStoppedLoopIsNoLongerItsKeepers) {
    EffectSprite& stars = effects.play(STUN, creature);
    const Ref kept = &stars;
    pass(3000);
    EXPECT_EQ(kept->alpha, 0.4);
    kept->stop();
    // The sprite itself lives on, but stop() ends the hold of the Ref, so an old keeper cannot
    // touch a sprite that has since been given to someone else.
    EXPECT_FALSE(kept);
    pass(200);

    EXPECT_EQ(&effects.play(STUN, creature), &stars);
    EXPECT_FALSE(kept);
    // A plain wait: gameTime stands still, and the reused loop must still move past its first
    // frame.
    wait(120);
    EXPECT_GT(stars.frame(), 1);
}

TEST_F(EffectsTest, AnEffectGoesWithItsView) {
    const Ref flame = &effects.play(FLAME, creature);
    const Ref blood = &effects.play(BLOOD, creature);
    creature.view->remove();
    pass(1000);
    EXPECT_FALSE(flame || blood);
}

TEST_F(EffectsTest, TheBeamAlwaysStandsOnItsObject) {
    creature.view = nullptr;
    creature.setPosition({30, 40});
    // By the second round the first beam has had 1100 ms to end, so a reused sprite must be placed
    // afresh too.
    for (int time = 0; time < 2; ++time) {
        const Box beam = effects.play(SPAWN, creature).contentBounds();
        // With no view, the place comes from the creature: the foot of the beam is at (30, 40),
        // and its top 384 higher, at y -344.
        EXPECT_EQ(Vec2(beam.center().x, beam.bottom), creature.position());
        EXPECT_EQ(beam.height(), 384);
        pass(1100);
    }
}

TEST_F(EffectsTest, TheBrokenShieldRemovesItself) {
    const int before = layer.numChildren();
    effects.playShieldBreakClip({});
    EXPECT_EQ(layer.numChildren(), before + 1);
    pass(1050);
    EXPECT_EQ(layer.numChildren(), before);
}

TEST_F(EffectsTest, TheSpriteScaleEnlargesTheFramesThemselves) {
    const Sprite& clip = loadSpriteClip(layer, {.name = "Art/flame.png",
                                                .size = 64,
                                                .frames = 4,
                                                .sheetWidth = 128,
                                                .sheetHeight = 128,
                                                .spriteScale = 1.25,
                                                .bilinear = true,
                                                .sequenceData = {{"all", frameRange(1, 4)}}});
    // 64 * 1.25 = 80: the frame itself is larger, and the node's own scale is not needed for it.
    EXPECT_EQ(clip.width(), 80);
    EXPECT_EQ(clip.filter, Filter::LINEAR);
    // The smoothing asked for by one clip must not leak into the stage's default.
    EXPECT_EQ(g_stage->defaultFilter, Filter::NEAREST);
}

}  // namespace
}  // namespace zelkor
