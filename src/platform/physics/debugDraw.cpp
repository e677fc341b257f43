/*
 * Draws a body's first fixture as a closed ring of thin rectangles. Corners are taken in the
 * body's own frame, turned into world points, then into content units, and last through the node's
 * parent to the screen.
 */
#include <cmath>

#include "platform/display/shapes.h"
#include "platform/physics/world.h"

namespace zelkor {
namespace {

constexpr Color SENSOR_COLOR{255, 230, 60};
constexpr Color STATIC_COLOR{80, 255, 120};
constexpr Color DYNAMIC_COLOR{255, 110, 60};
constexpr double LINE_WIDTH = 0.75;
constexpr int CIRCLE_CORNERS = 20;

Color colorOf(const b2Body& body) {
    // A sensor keeps its own colour whether it is static or not, so this test comes first.
    if (body.GetFixtureList()->IsSensor()) return SENSOR_COLOR;
    return body.GetType() == b2_staticBody ? STATIC_COLOR : DYNAMIC_COLOR;
}

std::vector<b2Vec2> cornersOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(shape);
        return {polygon.m_vertices, polygon.m_vertices + polygon.m_count};
    }
    // Any other shape is taken for a circle about the body's origin; corner 5 of 20 lies a quarter
    // turn round.
    std::vector<b2Vec2> corners;
    corners.reserve(CIRCLE_CORNERS);
    for (int corner = 0; corner < CIRCLE_CORNERS; ++corner) {
        corners.push_back(shape.m_radius * b2Rot(2 * b2_pi * corner / CIRCLE_CORNERS).GetXAxis());
    }
    return corners;
}

void drawLine(Group& layer, Vec2 from, Vec2 to, Color color) {
    const Vec2 span = to - from;
    Rect& line = layer.add<Rect>(Vec2(std::hypot(span.x, span.y), LINE_WIDTH), color);
    line.setPosition(from + span / 2);
    line.rotation = std::atan2(span.y, span.x) * DEGREES_PER_RADIAN;
}

}  // namespace

void drawOutline(Group& layer, const Node& node, const b2Body& body) {
    if (!node.parent()) return;
    const auto onScreen = [&](b2Vec2 corner) {
        return node.parent()->localToContent(toUnits(body.GetWorldPoint(corner)));
    };
    const std::vector<b2Vec2> corners = cornersOf(*body.GetFixtureList()->GetShape());
    b2Vec2 previous = corners.back();
    for (b2Vec2 corner : corners) {
        drawLine(layer, onScreen(previous), onScreen(corner), colorOf(body));
        previous = corner;
    }
}

}  // namespace zelkor
