// The pillar: a round top paved in rings, on a fluted shaft that sinks into the clouds.

#include <algorithm>
#include <array>

#include "arena/arena.h"
#include "arena/cloudBank.h"
#include "arena/pillarFace.h"

namespace forge::arena {

namespace {

// Paints the pillar point by point as one tall picture, adds the face and the clouds, and cuts it
// into two pieces. pillarAt sends each point to the paving or to the side, with the origin in the
// middle of the round top and y growing downwards. The paving rests on stoneAt, which names the
// stone at a point from its position alone; joints, lit edges and cracks are found by asking it
// about neighbouring points. The side is a stack of drums, each measured by wallAt and coloured by
// weathered.
constexpr double RIM = 174;
constexpr int WIDTH = 640;
constexpr int PIECE_HEIGHT = 512;

constexpr Ramp MOSS = ramp(0x3c5650, 0x567552, 0x7a965c, 0x9fb070, 0xc6cc8c);
constexpr Rgba SLATE = rgb(0x6f8fa8);
constexpr Rgba OCHRE = rgb(0xcf9c6c);
constexpr Rgba HAZE = rgb(0xacb0dc);

struct Course {
    // Radius in pixels at which the course ends. It must grow from one course to the next, since
    // stoneAt takes the first that reaches the point.
    double outer;
    int stones;
    double light;
    Rgba stain;
    // Multiplied by the stone's light before use, so darker stones take less of the stain.
    double stainShare;
};

// From the middle outward.
constexpr std::array<Course, 7> COURSES{{{56, 1, 0.19, SLATE, 1},
                                         {63, 24, 0.56, OCHRE, 0.3},
                                         {89, 14, 0.51, OCHRE, 0.1},
                                         {115, 20, 0.52, OCHRE, 0.1},
                                         {140, 26, 0.56, OCHRE, 0.1},
                                         {153, 16, 0.38, SLATE, 0.55},
                                         {RIM, 36, 0.7, OCHRE, 0.12}}};
// Index into COURSES of the ring from 140 to 153. The pattern's own radii, 142 to 151, are set in
// inKeyPattern and must stay within this ring.
constexpr int KEY_COURSE = 5;

struct Stone {
    int course = 0;
    int index = 0;
    bool operator==(const Stone&) const = default;
};

Stone stoneAt(Vec point) {
    // Shifts the point slightly by smooth noise, so that joints waver as if worn.
    const Vec worn = point + Vec{smoothNoise(point * 0.17, 1) - 0.5, smoothNoise(point * 0.17, 2) - 0.5} * 1.1;
    int course = 0;
    while (course + 1 < std::ssize(COURSES) && worn.length() > COURSES[course].outer) ++course;
    const int count = COURSES[course].stones;
    // Each course is turned by its own amount, so that joints don't line up from ring to ring.
    const double along = fraction(worn.bearing() + scatter(course)) * count;
    const int index = static_cast<int>(along);
    // Moves each joint by up to about a third of a stone, so widths vary.
    const bool pastJoint = fraction(along) > 0.35 * scatter(index, course, 4);
    // The last stone runs on into the first: in a course of 14, index 13 past its joint becomes 14
    // and wraps to 0.
    return {course, (index + (pastJoint ? 1 : 0)) % count};
}

// Stone in a few flat shades, which keeps it pixel art.
Rgba stoneShade(double light) {
    constexpr double STEPS = 18;
    // Snaps to eighteenths: 0.56 becomes 10/18, so small differences in light fall into the same
    // flat shade.
    return blendedShade(SANDSTONE, std::round(light * STEPS) / STEPS);
}

// The running key pattern cut into the ring inside the rim.
bool inKeyPattern(Vec point) {
    constexpr std::array<std::string_view, 5> KEY{"#####.", "#...#.", "#.###.", "#.#...", "#.####"};
    constexpr int REPEATS = 72;
    const double row = (151 - point.length()) / 1.8;
    // Rows count inward from radius 151, 1.8 pixels each. The test for negatives is needed because
    // -0.5 would be cut to row 0 and draw the pattern beyond its edge.
    if (row < 0 || row >= KEY.size()) return false;
    const std::string_view line = KEY[static_cast<std::size_t>(row)];
    return line[static_cast<std::size_t>(fraction(point.bearing() * REPEATS) * line.size())] == '#';
}

bool inCrack(Vec point, Stone stone) {
    if (stone.course < 2 || scatter(stone.index, stone.course, 9) > 0.3) return false;
    // The seed differs for each stone, as no course has as many as 50, so a crack doesn't run on
    // into the next stone.
    const auto side = [&](Vec at) { return layeredNoise(at * 0.035, stone.index + 50 * stone.course) > 0.5; };
    // The crack is the line where the noise crosses 0.5 between this pixel and the one to the
    // right or below.
    return side(point) != side(point + Vec{1, 0}) || side(point) != side(point + Vec{0, 1});
}

// How many pixels from `point` the stone ends in a direction, up to `limit`.
int edgeDistance(Vec point, Stone stone, Vec direction, int limit) {
    int distance = 1;
    while (distance < limit) {
        const Vec probe = point + direction * distance;
        // Leaving the round top counts as the stone's end. The result is 1 if the very next probe
        // is outside, and `limit` if no edge is met before it.
        if (probe.length() > RIM || stoneAt(probe) != stone) break;
        ++distance;
    }
    return distance;
}

Rgba pavingAt(Vec point) {
    const Stone stone = stoneAt(point);
    const Course& course = COURSES[stone.course];
    const double radius = point.length();
    // Looking just right and down puts the joint on one side of the boundary, so it is one pixel
    // wide and not two.
    const bool joint = stoneAt(point + Vec{1, 0}) != stone || stoneAt(point + Vec{0, 1}) != stone;
    const int fromLitEdge = edgeDistance(point, stone, TOWARDS_LIGHT * 1.1, 5);
    const int fromDarkEdge = edgeDistance(point, stone, TOWARDS_LIGHT * -1.1, 5);

    double light = course.light + 0.09 * (scatter(stone.index, stone.course) - 0.5) +
                   0.13 * (layeredNoise(point / Vec{15, 10}, stone.index) - 0.5) +
                   0.05 * point.dot(TOWARDS_LIGHT) / RIM;
    if (smoothNoise(point * 0.6, 5) > 0.9) light -= 0.07;
    if (fromLitEdge == 1) light += 0.13;
    if (fromDarkEdge == 2) light -= 0.08;
    if (stone.course == KEY_COURSE) light += inKeyPattern(point) ? 0.1 : -0.08;
    if (inCrack(point, stone)) light -= 0.17;
    // Replaces what was added up so far, so joints show no cracks or speckles. The rim below
    // replaces it in turn, and so has to come after.
    if (joint) light = course.light - 0.25;
    if (radius > RIM - 3) light = 0.92 + 0.12 * point.dot(TOWARDS_LIGHT) / RIM - (joint ? 0.4 : 0);

    // Moss creeps out of the joints, and keeps to where few feet tread.
    const double damp = layeredNoise(point * 0.022, 21) + 0.22 * ease(80, 165, radius) - 0.82;
    // Moss takes hold easily in joints and less so towards a stone's middle: the bonus is 0.038
    // one step from an edge and -0.05 at five.
    const double shelter = joint ? 0.09 : 0.06 - 0.022 * std::min(fromLitEdge, fromDarkEdge);
    if (radius < RIM - 3 && damp + shelter + 0.14 * (smoothNoise(point * 0.4, 7) - 0.6) > 0) {
        return mix(bandedShade(MOSS, light - 0.04 + 0.2 * (smoothNoise(point * 0.7) - 0.5)), stoneShade(light), 0.32);
    }
    const Rgba own = scatter(stone.index, stone.course, 2) < 0.4 ? SLATE : OCHRE;
    const Rgba tinged = mix(stoneShade(light), own, 0.13 * scatter(stone.index, stone.course, 3));
    return mix(tinged, course.stain, course.stainShare * light);
}

// A point on the side of an upright drum.
struct Wall {
    // Pixels below the rim, and along the wall from its middle.
    double depth, along;
    double light;
};

Wall wallAt(Vec point, double radius) {
    // Needs x within the radius, or asin yields NaN; sideAt checks this before each call.
    const double angle = std::asin(point.x / radius);
    // Depth starts at the front edge of the circle, and `along` is arc length, so patterns crowd
    // together towards the sides. With a radius of 174, x = 87 lies 91 pixels along the wall,
    // where the rim is at y = 150.7.
    return {point.y - radius * std::cos(angle), angle * radius, 0.27 + 0.27 * std::cos(angle + 0.85)};
}

double masonry(const Wall& wall, Vec block) {
    const int row = static_cast<int>(std::floor(wall.depth / block.y));
    // Shifts each row by half a block against the one above.
    const double along = wall.along / block.x + 0.5 * row;
    const double down = fraction(wall.depth / block.y) * block.y;
    if (fraction(along) * block.x < 1.2 || down < 1.2) return -0.17;
    // floor and not a plain cast, which would join the blocks on either side of the middle, where
    // `along` changes sign.
    return (down < 2.6 ? 0.08 : 0) + 0.09 * (scatter(static_cast<int>(std::floor(along)), row) - 0.5);
}

Rgba weathered(Vec point, const Wall& wall, double relief) {
    const double light = wall.light + relief + 0.14 * (layeredNoise(point / Vec{7, 22}, 30) - 0.5);
    // Depends on x alone, so ivy hangs in strands from the top of each drum. Where the noise is
    // low the length is negative and the wall stays bare.
    const double ivyLength = 260 * (layeredNoise({point.x / 19, 0}, 44) - 0.58) + 22 * smoothNoise({point.x / 3, 0});
    const double leaf = smoothNoise(point * 0.42, 6);
    if (wall.depth + 30 * leaf < ivyLength + 8 && wall.depth > 1.5) return bandedShade(MOSS, wall.light + 0.5 - leaf);
    return mix(stoneShade(light), HAZE, 0.8 * ease(190, 340, point.y));
}

// The capital steps in twice before the shaft begins.
Rgba sideAt(Vec point) {
    if (point.y < 0 || std::abs(point.x) >= RIM) return palette::CLEAR;
    // Drums are tried from the widest and topmost down; a point too deep for one falls through to
    // the next, narrower one.
    if (const Wall slab = wallAt(point, RIM); slab.depth < 15) {
        return weathered(point, slab, 0.06 + masonry(slab, {30, 15}));
    }
    if (std::abs(point.x) >= 168) return palette::CLEAR;
    if (const Wall frieze = wallAt(point, 168); frieze.depth < 41) {
        const double tooth = fraction(frieze.along / 14);
        const double cut = frieze.depth > 35 ? (frieze.depth < 37 ? 0.14 : 0)
                           : tooth < 0.4     ? -0.24
                           : tooth < 0.5     ? 0.12
                                             : 0;
        // The shadow under the slab. In the middle the slab ends at y = 189, which is depth 21
        // here, so the wall starts out dark and clears by depth 29. The shaft is shaded likewise
        // under the frieze.
        return weathered(point, frieze, cut - 0.25 * ease(29, 20, frieze.depth));
    }
    if (std::abs(point.x) >= 158) return palette::CLEAR;
    const Wall shaft = wallAt(point, 158);
    const double flute = fraction(shaft.along / 26);
    const double hollow = flute < 0.16 ? 0.12 : 0.3 * (flute - 0.68);
    return weathered(point, shaft, hollow + 0.7 * masonry(shaft, {104, 46}) - 0.3 * ease(76, 48, shaft.depth));
}

Rgba pillarAt(Vec point) {
    if (point.length() <= RIM) return pavingAt(point);
    if (point.length() <= RIM + 1) return SANDSTONE[0];
    const Rgba side = sideAt(point);
    // The side's own alpha is a factor, so that clear points beside the shaft stay clear while the
    // rest fades out between y = 420 and 640.
    return withAlpha(side, side.a / 255.0 * ease(640, 420, point.y));
}

// The sky's own clouds are a little transparent; these are dimmed to match.
Canvas shaftCloud(int height, int seed) {
    const Canvas bank = cloudBank(480, height, seed);
    return paintField(bank.width(), height, [&bank](Vec point) {
        const Rgba own = sampleAt(bank, point);
        return withAlpha(mix(own, HAZE, 0.1), own.a / 255.0);
    });
}

// Both pieces as one picture, so that no seam shows between them.
Canvas wholePillar() {
    constexpr int MIDDLE = PIECE_HEIGHT / 2;
    // The shift by 256 puts the middle of the round top in the middle of the upper piece, where
    // the face is stamped too.
    Canvas pillar = paintField(WIDTH, 2 * PIECE_HEIGHT, [](Vec point) { return pillarAt(point + Vec{0, MIDDLE}); });
    const Canvas face = carvedFace();
    pillar.stamp(face, (WIDTH - face.width()) / 2, MIDDLE - face.height() / 2);

    constexpr int BANKS = 11;
    for (int bank = 0; bank < BANKS; ++bank) {
        const Canvas cloud = shaftCloud(90 + 4 * bank, 60 + bank);
        const int left = bank % 2 == 0 ? 0 : WIDTH - cloud.width();
        // Banks alternate between the left and right edges and overlap, later ones in front. They
        // start at rows 492 to 852, with gaps that widen downwards, and the last ends at 982,
        // inside the 1024 rows.
        pillar.stamp(cloud, left, MIDDLE + 236 + 16 * bank + 2 * bank * bank);
    }
    return pillar;
}

}  // namespace

void addPillar(Gallery& gallery) {
    const Canvas pillar = wholePillar();
    const auto piece = [&pillar](int index) {
        Canvas result(WIDTH, PIECE_HEIGHT);
        // Moves the wanted half onto the canvas: piece 1 is stamped 512 rows up, so that row 512
        // of the pillar becomes its first.
        result.stamp(pillar, 0, -index * PIECE_HEIGHT);
        return result;
    };
    gallery.add("Art/pillar_01.png", piece(0));
    gallery.add("Art/pillar_02.png", piece(1));
    gallery.add("Art/shadow.png", paintField(20, 8, [](Vec point) {
                    return withAlpha(palette::OUTLINE, (point / Vec{10, 4.2}).length() < 1 ? 0.66 : 0);
                }));
}

}  // namespace forge::arena
