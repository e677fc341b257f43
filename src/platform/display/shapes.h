// The leaves of the display list that are one flat colour, and what all leaves share.
#pragma once

#include "platform/display/color.h"
#include "platform/display/node.h"

namespace zelkor {

// Something drawn, centred on its origin.
class Shape : public Node {
public:
    Color fillColor;  // a picture is tinted with it
    BlendMode blendMode = BlendMode::NORMAL;

    void paint(Painter& painter) const final;

private:
    // The painter already has the shape's colour and blend mode.
    virtual void paintShape(Painter& painter) const = 0;
};

class Rect : public Shape {
public:
    explicit Rect(Vec2 size, Color color = {}, double cornerRadius = 0);

    void setSize(Vec2 size) { size_ = size; }
    // A line along the edge.
    void setStroke(double width, Color color);

    Box localBounds() const override;

private:
    void paintShape(Painter& painter) const override;

    Vec2 size_;
    double cornerRadius_;
    double strokeWidth_ = 0;
    Color strokeColor_;
};

class Circle : public Shape {
public:
    explicit Circle(double radius, Color color = {});

    Box localBounds() const override;

private:
    void paintShape(Painter& painter) const override;

    double radius_;
};

}  // namespace zelkor
