#include "interface/pump.h"

#include <fmt/format.h>

#include "frame/tweenChain.h"

namespace zelkor {
namespace {

constexpr double SWELL_TIME = 200;
constexpr double SETTLE_TIME = 300;
constexpr double REST = 1;  // the scale that every pumped node has before and after

// Ends the pump that is running on the node, leaves its other tweens alone, and answers the tag for the next.
std::string cancelPump(const Node& node) {
    std::string tag = fmt::format("pump {}", fmt::ptr(&node));
    g_tweens->cancel(tag);
    return tag;
}

}  // namespace

void pumpObject(Node& node, double peak, Callback onComplete) {
    const std::string tag = cancelPump(node);
    node.setScale(REST);
    tweenInTurn(node,
                {{.time = SWELL_TIME, .scale = peak, .tag = tag}, {.time = SETTLE_TIME, .scale = REST, .tag = tag}},
                std::move(onComplete));
}

void pumpObjectY(Node& node, double peak, Callback onComplete) {
    const std::string tag = cancelPump(node);
    node.yScale = REST;
    tweenInTurn(node,
                {{.time = SWELL_TIME, .yScale = peak, .tag = tag}, {.time = SETTLE_TIME, .yScale = REST, .tag = tag}},
                std::move(onComplete));
}

}  // namespace zelkor
