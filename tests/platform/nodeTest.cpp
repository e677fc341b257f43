/*
 * Puts a node's life in the stage tree to the test: removal from inside its own handlers, entry
 * into a removed group, removal during construction and destruction, order among siblings, and
 * bounds. Each test builds a small tree under the global stage, and those about removal let time
 * pass with wait or step before they count nodes and stray calls. Busy supplies the pending work,
 * so a callback that outlives its node shows as a counter above zero.
 */
#include <gmock/gmock.h>

#include "platform/display/shapes.h"
#include "platform/display/stage.h"
#include "platform/time/scheduler.h"
#include "support/platformTest.h"

namespace zelkor {
namespace {

using NodeTest = PlatformTest;

// Starts all that a node can own before it has a parent.
class Busy : public Group {
public:
    explicit Busy(int& calls) {
        // The counter belongs to the test and not to the node, so a call that comes after the node
        // is gone can still be counted.
        const auto count = [&calls] { ++calls; };
        add<Rect>(Vec2{100, 100}).after(200, count);
        after(200, count);
        tween({.time = 200, .x = 1, .onComplete = count});
    }

    std::string name = "a name that is long enough to be on the heap";
};

TEST_F(NodeTest, ANodeMayBeRemovedFromInsideAnyOfItsOwnHandlers) {
    using Trigger = std::function<void(Node&, Callback)>;
    const std::vector<Trigger> triggers = {
        [](Node& node, Callback action) { node.after(10, action); },
        [](Node& node, Callback action) { node.everyFrame(action); },
        [](Node& node, Callback action) { node.tween({.time = 10, .y = 1, .onComplete = action}); },
        [](Node& node, Callback action) { node.tween({.y = 1, .onStart = action}); },
        [this](Node& node, Callback action) {
            node.onTouch = [&node, action](const TouchEvent& event) {
                // The node holds the touch focus when the action removes it, so the removal has to
                // cope with a focused node in the middle of an event.
                g_input->setFocus(node, event.id);
                action();
                return false;
            };
            tap({10, 10});
        },
    };
    for (const Trigger& trigger : triggers) {
        int strayCalls = 0;
        std::vector<std::string> names;
        auto& parent = g_stage->add<Group>();
        auto& node = parent.add<Busy>(strayCalls);
        // A Ref tests false as soon as its node is removed, while the plain reference stays usable
        // until the handler returns.
        const Ref<Node> ref = &node;
        trigger(node, [&] {
            parent.remove();
            node.remove();
            EXPECT_FALSE(ref);
            EXPECT_EQ(g_stage->nodeCount(), 0);
            // Reads heap memory of a node that is already removed, which holds only if the node is
            // freed after its handler has returned.
            names.push_back(node.name);
        });
        // Longer than the 200 ms of Busy's timers and tween, so any of them that survived would
        // have fired by now.
        wait(300);
        EXPECT_EQ(names.size(), 1U);
        EXPECT_EQ(strayCalls, 0);
    }
}

TEST_F(NodeTest, WhatGoesIntoARemovedGroupIsRemovedAndARemovedNodeStaysOut) {
    int strayCalls = 0;
    auto& group = g_stage->add<Group>();
    auto& moved = g_stage->add<Busy>(strayCalls);
    group.remove();
    auto& late = group.add<Busy>(strayCalls);
    group.insert(moved);
    g_stage->insert(late);
    EXPECT_TRUE(late.isGone() && moved.isGone());
    EXPECT_EQ(g_stage->nodeCount(), 0);

    // A removed node takes new timers and tweens without an error, but the handles come back idle
    // and nothing is registered.
    EXPECT_FALSE(late.after(1, [] {}).isPending());
    EXPECT_FALSE(g_stage->tween(late, {.x = 1}).isRunning());
    EXPECT_EQ(g_scheduler->timerCount() + g_tweens->count(), 0);
    wait(300);
    EXPECT_EQ(strayCalls, 0);
}

TEST_F(NodeTest, ANodeMayRemoveItselfWhileItIsMadeAndOthersWhileItIsFreed) {
    struct Stillborn : Group {
        explicit Stillborn(Node& other) : companion(&other) { remove(); }
        ~Stillborn() override { removeIfPresent(companion); }
        Ref<Node> companion;
    };
    g_stage->add<Stillborn>(g_stage->add<Group>());
    // Stillborn no longer counts, but its companion does: the companion goes in the destructor,
    // which has run by the end of the next step.
    EXPECT_EQ(g_stage->nodeCount(), 1);
    step();
    EXPECT_EQ(g_stage->nodeCount(), 0);
}

TEST_F(NodeTest, ChildrenAreReorderedAndMovedButNeverIntoThemselves) {
    auto& group = g_stage->add<Group>();
    auto& a = group.add<Group>();
    auto& b = group.add<Group>();
    auto& c = group.add<Group>();
    // From a, b, c this makes b, c, a, and c.toBack() then makes c, b, a; child 0 is the one at
    // the back.
    a.toFront();
    c.toBack();
    EXPECT_THAT((std::vector{&group.child(0), &group.child(1), &group.child(2)}), testing::ElementsAre(&c, &b, &a));

    a.insert(b);
    EXPECT_EQ(group.numChildren(), 2);
    EXPECT_EQ(b.parent(), &a);
    // The group holds a, which now holds b, so this insertion would close a circle.
    EXPECT_THROW(b.insert(group), Error);
}

TEST_F(NodeTest, AGroupsBoundsHoldItsHiddenChildrenButNotItsEmptyOnes) {
    auto& group = g_stage->add<Group>();
    group.add<Group>();
    group.add<Rect>(Vec2{10, 10}).setPosition({100, 50});
    auto& hidden = group.add<Rect>(Vec2{10, 10});
    hidden.setPosition({120, 50});
    hidden.setScale(-2, 1);
    hidden.isVisible = false;
    // The first square spans 95 to 105. The hidden one is 20 wide under its scale of -2 and spans
    // 110 to 130, which makes 130 - 95 = 35. Had the empty group at 0 counted, the width would be
    // 130.
    EXPECT_EQ(group.width(), 35);
    EXPECT_EQ(group.height(), 10);
}

}  // namespace
}  // namespace zelkor
