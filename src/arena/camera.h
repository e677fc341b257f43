// The group that holds the world and moves so that the hero stays near the middle of the screen.
#pragma once

#include <optional>

#include "platform/display/node.h"

namespace zelkor {

// Its position is where the world's origin is on the screen, and its scale is the zoom.
class Camera final : public Group {
public:
    // Snaps to the object, or to a point beside it, and follows it; with none, the camera stays where it is.
    void setFocusObject(Node* object, std::optional<double> offsetX = std::nullopt);
    // Keeps re-centring on the object, with no slack.
    void hardFocus(bool on);
    void enterFrame();

    Vec2 getScreenCoords(Vec2 world) const;
    // The same, with the camera's own position zoomed too.
    Vec2 getScreenCoords2(Vec2 world) const { return (world + position()) * xScale; }
    Vec2 getWorldCoords(Vec2 onScreen) const;
    // What the content area shows of the world.
    Box getWorldScreenBounds() const;

    // Two glide to a zoom and the third jumps to it, within limits that are both 1 until `resetOrientation`.
    void setGameZoom(double zoom);
    void setUserZoom(double zoom) { setGameZoom(zoom); }
    void setGameZoomExplicit(double zoom);
    // The wide view of a screen that is held upright.
    void resetOrientation();

    // Shows the focus this far from its place, and slides it back over `time` ms.
    void transitionFrom(Vec2 offset, double time);
    bool isTransitioning() const { return transition_.isRunning(); }

private:
    // Within the soft radius of the anchor the focus moves freely; at the hard one it is followed at the full rate.
    static constexpr double SOFT_RADIUS = 30;
    static constexpr double HARD_RADIUS = 90;

    // The point of the screen at which the focus should be.
    Vec2 anchor() const;
    Vec2 focusFromAnchor() const;
    void snap();
    void follow();
    void glideZoom();
    void zoomAboutAnchor(double zoom);

    Ref<Node> focus_;
    Vec2 focusOffset_;
    double softRadius_ = SOFT_RADIUS;
    Vec2 screenOffset_;
    double gameZoom_ = 0.5;   // as it was asked for
    double desiredZoom_ = 1;  // the same, within the limits
    double minZoom_ = 1;
    double maxZoom_ = 1;
    Tween transition_;
    Vec2 transitionOffset_;
    double transitionLeft_ = 0;  // from 1 down to 0
};

extern Ref<Camera> g_camera;

}  // namespace zelkor
