/*
 * Paints a figure into one square cell, part by part from the farthest to the nearest, in an order
 * chosen by the facing. The places form a chain: the spine with the pose's body offset gives the
 * shoulders, these give the hands, and the weapon, shield and flare follow from the hands. Most
 * parts are built on a layer of their own and then laid over the shared cell, so the order of the
 * calls decides what hides what. Tilting and the dropped weapon come after the whole figure is
 * done. The heap of bones takes its own path and uses no pose.
 */
#include "figures/puppet.h"

#include <array>
#include <cmath>

namespace forge::figures {
namespace {

constexpr double SPINE = CELL / 2.0;

// Snaps to the middle of the pixel that holds the point, so (7.8, 3.2) becomes (7.5, 3.5). Two
// snapped points lie whole pixels apart, which keeps an unturned weapon on the pixel grid.
Point pixelCentre(Point point) {
    return {std::floor(point.x) + 0.5, std::floor(point.y) + 0.5};
}

Canvas weaponGrid(const Look& look) {
    return grid(look.weapon.rows, legendOf(look).with("12345", look.blade));
}

Canvas weaponAt(const Look& look, Point hand, double angle) {
    const Canvas weapon = weaponGrid(look);
    // The pivot is the middle of the grip's row, counted from the top of the drawing, and it lands
    // on the hand. With an even width of 4 the middle falls between two columns, and the snap
    // picks the right one.
    return turned(weapon, pixelCentre({weapon.width() / 2.0, 1.0 * look.weapon.grip}), angle, pixelCentre(hand));
}

// The result refers to a shared face or into `look`, so it must not outlive `look`. Without a
// `default`, a compiler can warn when a new mood has no case.
const Drawing& faceOf(const Look& look, Mood mood) {
    switch (mood) {
        case Mood::RESTING: break;
        case Mood::FIERCE: return faces::FIERCE;
        case Mood::SHOUTING: return faces::SHOUT;
        case Mood::WINCING: return faces::WINCE;
        case Mood::TERRIFIED: return faces::TERROR;
        case Mood::LIFELESS: return faces::LIFELESS;
    }
    return look.restingFace;
}

// Holds references to the look and the pose, so both must outlive it. The cell gathers paint and
// is never cleared, so each puppet is good for one call of `paint`.
class Puppet {
public:
    Puppet(const Look& look, const Pose& pose) : look_(look), pose_(pose), legend_(legendOf(look)) {}

    Canvas paint() {
        switch (pose_.facing) {
            case Facing::DOWN: paintFromFront(); break;
            case Facing::UP: paintFromBehind(); break;
            case Facing::RIGHT: paintFromSide(); break;
        }
        // Last, so that the light lies over every part.
        if (pose_.flare > 0) cell_.stamp(flare(tip(), pose_.flare, look_.glow), 0, 0);
        return cell_;
    }

private:
    // Legs are named by the side of their arm: `foot` belongs to WEAPON and `offFoot` to SHIELD.
    enum Side { WEAPON, SHIELD };

    // `paintArm` already paints a fist, but the head may cover it, so the shield's fist is painted
    // again after the head. The weapon comes last and closes with its own fist over the grip.
    void paintFromFront() {
        paintCape();
        paintLegs();
        paintTorso();
        paintArm(SHIELD);
        paintArm(WEAPON);
        paintHead();
        paintFist(SHIELD);
        paintShield();
        paintWeapon();
    }

    // What is held in front of the body is now behind it, so it goes first, and the cape covers
    // the torso. The arms paint their fists again over weapon and shield.
    void paintFromBehind() {
        paintWeapon();
        paintShield();
        paintFist(SHIELD);
        paintArm(WEAPON);
        paintArm(SHIELD);
        paintLegs();
        paintTorso();
        paintCape();
        paintHead();
    }

    // The weapon arm is the far one, so that a raised weapon never hides the face.
    void paintFromSide() {
        // A bow is painted after the head; other weapons go behind the legs, torso and head.
        const bool weaponInFront = look_.weapon.isBow();
        paintCape();
        paintArm(WEAPON);
        if (!weaponInFront) paintWeapon();
        paintLegs();
        paintTorso();
        paintHead();
        if (weaponInFront) paintWeapon();
        paintArm(SHIELD);
        paintFist(SHIELD);
        paintShield();
    }

    bool sideOn() const { return pose_.facing == Facing::RIGHT; }
    bool armed() const { return !look_.weapon.empty() && !pose_.disarmed; }

    // -1 for the side of the body that is on the left of the cell, else 1.
    double sign(Side side) const { return (side == WEAPON) == (pose_.facing == Facing::DOWN) ? -1 : 1; }

    // Heights count upwards from the ground while y grows downwards, hence the subtraction.
    // Whatever is placed through here follows the body offset.
    Point onSpine(double height) const { return Point{SPINE, look_.ground - height} + pose_.body; }

    Point shoulder(Side side) const {
        // Side-on, the shoulders are drawn together to 0.3 of their distance, as one is nearly
        // behind the other.
        return onSpine(look_.build.neck - 3) + Point{sign(side) * look_.build.shoulder * (sideOn() ? 0.3 : 1), 0};
    }

    Point hand(Side side) const {
        return shoulder(side) + (side == WEAPON ? pose_.hand : pose_.offHand) * look_.build.reach;
    }

    // A bow lies across the line that a blade would point along, in the poses that were not made for it.
    double weaponAngle() const {
        // A pose that names a string state was made for a bow, and its angle is used as it is.
        // Otherwise the bow is turned by 45: at -72 in the side view it ends up at -27.
        if (!look_.weapon.isBow() || pose_.string != BowString::NONE) return pose_.angle;
        return pose_.angle + sign(WEAPON) * 45;
    }

    // Measured along the pose's angle, 2 short of the weapon's top row, or at the edge of the fist
    // when nothing is held.
    Point tip() const { return hand(WEAPON) + heading(pose_.angle) * (armed() ? look_.weapon.grip - 2 : look_.fist); }

    // Ahead of the body, so that the head does not hide the trail.
    Point trailCentre() const {
        const Point ahead = sideOn() ? Point{3, 0} : Point{0, pose_.facing == Facing::UP ? -7.0 : 1.0};
        // Leaves out the body offset, so the arc stays put while the figure lunges.
        return Point{SPINE, look_.ground - 12.0} + ahead;
    }

    Canvas part(const Drawing& drawing, Point joint, const Legend& legend) const {
        return placed(drawing.view(pose_.facing, legend), joint, drawing.rise);
    }

    void paintCape() {
        if (look_.cape.empty()) return;
        const Canvas cape = look_.cape.view(pose_.facing, Legend(legend_).with("ABCDE", look_.capeColor));
        const Point collar = onSpine(look_.build.neck - 1) - Point{sideOn() ? 3.0 : 0.0, 0};
        layOver(cell_, aboveGround(placed(blown(cape, pose_.wind), collar, look_.cape.rise)));
    }

    void paintLegs() {
        for (const Side side : {WEAPON, SHIELD}) {
            const Point apart{sign(side) * std::round(look_.build.shoulder * (sideOn() ? 0.3 : 0.46)), 0};
            const Point step = (side == WEAPON ? pose_.foot : pose_.offFoot) * look_.build.reach;
            // No body offset here: the soles stay where the pose plants them while the hip end of
            // the leg moves.
            const Point sole = Point{SPINE, 1.0 * look_.ground} + apart + step;
            Canvas leg = limb(onSpine(look_.build.hip) + apart, sole - Point{0, 2}, look_.build.limb, look_.legs);
            const Point toes{sideOn() ? 1.0 : 0.0, 0};
            leg.stamp(part(look_.foot, sole + toes, Legend(legend_).with("klmno", look_.boots)), 0, 0);
            layOver(cell_, leg);
        }
    }

    // Long clothes end at the ground when their wearer crouches.
    Canvas aboveGround(Canvas layer) const {
        for (int y = look_.ground; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x) layer.set(x, y, palette::CLEAR);
        }
        return layer;
    }

    void paintTorso() {
        // The torso gets a third of the wind, so it sways less than the cape.
        const Canvas torso = blown(look_.torso.view(pose_.facing, legend_), pose_.wind / 3);
        layOver(cell_, aboveGround(placed(torso, onSpine(look_.build.neck), 0)));
    }

    void paintHead() {
        const Point crown = onSpine(look_.build.chin + faces::HEAD_HEIGHT) + pose_.head;
        Canvas head(CELL, CELL);
        // A look without a resting face brings its whole head in its own drawing, so its moods
        // change no features.
        if (!look_.restingFace.empty()) {
            head = part(faces::HEAD, crown, legend_);
            head.stamp(part(faceOf(look_, pose_.mood), crown, legend_), 0, 0);
        }
        Legend legend = legend_;
        // Done on a copy, because the other parts share `legend_`.
        if (pose_.mood == Mood::LIFELESS) legend.with("FGHIJ", palette::IRON);
        head.stamp(part(look_.head, crown, legend), 0, 0);
        layOver(cell_, head);
    }

    void paintArm(Side side) {
        // Halfway to the hand, then pushed 0.8 outwards, or backwards side-on, and 0.3 down, so
        // that a straight arm still shows a bend. In front view a shoulder at (20, 20) and a hand
        // at (14, 28) put the weapon arm's elbow at (16.2, 24.3).
        const Point elbow = (shoulder(side) + hand(side)) * 0.5 + Point{sideOn() ? -0.8 : sign(side) * 0.8, 0.3};
        Canvas arm = limb(elbow, hand(side), look_.build.limb, look_.forearms);
        arm.stamp(limb(shoulder(side), elbow, look_.build.limb + 0.2, look_.sleeves), 0, 0);
        if (!look_.pauldron.empty()) arm.stamp(part(look_.pauldron, shoulder(side), legend_), 0, 0);
        arm.stamp(fist(side), 0, 0);
        layOver(cell_, arm);
    }

    // A limb whose ends coincide is a round spot.
    Canvas fist(Side side) const { return limb(hand(side), hand(side), look_.fist, look_.hands); }

    void paintFist(Side side) { layOver(cell_, fist(side)); }

    void paintShield() {
        if (look_.shield.empty() || pose_.disarmed) return;
        const Point outward{sideOn() ? 2.0 : pose_.facing == Facing::UP ? -2.0 : 0.0, -1};
        layOver(cell_, part(look_.shield, hand(SHIELD) + outward, Legend(legend_).with("ABCDE", look_.shieldColor)));
    }

    void paintWeapon() {
        // Equal ends, as in a pose that gives no sweep, mean no trail.
        if (pose_.sweep.from != pose_.sweep.to && look_.swing > 0) {
            cell_.stamp(trail(trailCentre(), look_.swing, pose_.sweep, look_.glow), 0, 0);
        }
        if (armed()) {
            layOver(cell_, weaponAt(look_, hand(WEAPON), weaponAngle()));
            if (look_.weapon.isBow()) paintBowString();
        }
        paintFist(WEAPON);
    }

    void paintBowString() {
        constexpr double ARROW_LENGTH = 13;
        const Canvas bow = weaponGrid(look_);
        const Point aim = heading(weaponAngle());
        // Reaches from the middle almost to the bow's tips: 5 to either side for a width of 13.
        const Point across = heading(weaponAngle() + 90) * (bow.width() / 2.0 - 1.5);
        // The bow's last row, counted back from the hand, is where the string's ends sit. This
        // takes the grip to be in the top row.
        const Point rest = pixelCentre(hand(WEAPON)) - aim * (bow.height() - 1);
        const Point nock = rest - aim * (pose_.string == BowString::DRAWN ? 4 : 0);
        drawLine(cell_, rest + across, nock, palette::BONE[3]);
        drawLine(cell_, rest - across, nock, palette::BONE[3]);
        // Any other state has a string but no arrow.
        if (pose_.string != BowString::NOCKED && pose_.string != BowString::DRAWN) return;
        Canvas arrow(CELL, CELL);
        // Counted from the nock, so drawing the string by 4 pulls the whole arrow back by 4.
        const Point point = nock + aim * ARROW_LENGTH;
        drawLine(arrow, nock, point, palette::LEATHER[4]);
        for (const double barb : {-45.0, 45.0}) {
            // With an arrow on the string, `weaponAngle` returns the pose's angle, so the barbs
            // line up with the shaft.
            drawLine(arrow, point - heading(pose_.angle + barb) * 1.4, point, palette::WHITE);
        }
        layOver(cell_, arrow);
    }

    const Look& look_;
    const Pose& pose_;
    const Legend legend_;
    Canvas cell_{CELL, CELL};
};

void paintDroppedWeapon(Canvas& cell, const Look& look) {
    if (look.weapon.empty()) return;
    layOver(cell, weaponAt(look, {SPINE - 9, look.ground + 6.0}, look.weapon.isBow() ? 0 : 90));
}

}  // namespace

Canvas paintFigure(const Look& look, const Pose& pose) {
    Canvas cell = Puppet(look, pose).paint();
    // Without a tilt, `tiltHeight` has no effect.
    if (pose.tilt != 0) {
        const Point middle{SPINE, look.ground - look.build.chin};
        cell = relined(turned(cell, middle, pose.tilt, Point{SPINE, look.ground - pose.tiltHeight}));
    }
    // After the turn, so the weapon on the ground does not tilt with its owner.
    if (pose.disarmed) paintDroppedWeapon(cell, look);
    return cell;
}

Canvas paintBones(const Look& look, double height, double spread) {
    struct Bone {
        Point place;
        double angle;
    };
    constexpr std::array<Bone, 6> BONES{
        {{{-9, -3}, 60}, {{9, -4}, 125}, {{-5, -7}, 150}, {{6, -9}, 30}, {{-4, 0}, 95}, {{7, 0}, 70}}};
    const auto at = [&](Point place) {
        // Negative y lies above the ground. At height 0 a bone at -9 is 5.4 above it, at height 1
        // it is 14.4 above.
        return Point{SPINE + place.x * spread, look.ground + place.y * (0.6 + height)};
    };
    const Legend legend = legendOf(look);
    Canvas cell(CELL, CELL);
    layOver(cell, placed(look.torso.view(Facing::DOWN, legend), at({-4, -6}), 5));
    for (const Bone& bone : BONES) {
        // Bones also turn as they rise, by up to 70 at height 1; each is 6 long, 3 to either side
        // of its place.
        const Point half = heading(bone.angle + 70 * height) * 3;
        Canvas layer = limb(at(bone.place) - half, at(bone.place) + half, 0.9, palette::BONE);
        for (const Point end : {at(bone.place) - half, at(bone.place) + half}) {
            layer.stamp(limb(end, end, 1.5, palette::BONE), 0, 0);
        }
        layOver(cell, layer);
    }
    const Canvas skull = look.head.view(Facing::DOWN, Legend(legend).with("FGHIJ", palette::IRON));
    layOver(cell, placed(skull, at({3, -9}), look.head.rise + 7));
    paintDroppedWeapon(cell, look);
    return cell;
}

}  // namespace forge::figures
