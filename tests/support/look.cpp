// Looks at the game's window once and prints what a player would see there, on one line:
//   menu M paused P armed A hero X Y foe X Y foes N middle X Y hair H
// M is 1 while a menu is up, P while the pause panel is, and A while the attack button shows, as it does once the hero
// has his sword and stands on the pillar. X and Y are in the window's pixels, -1 for what is not in sight: the middle
// of the hero's body, of the nearest other figure, and of the grey face in the middle of the pillar. H is 1 when the
// hero was found by his hair; a blow makes him flicker in random colours for a moment, and then he is taken to stand
// where the caller says he was last seen, if it does.
// It only reads the window's pixels, so that the game is played from outside, by someone who watches it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Colour {
    int r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<Colour> pixels;
    const Colour& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

bool grab(Display* display, Window window, Picture& picture) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    picture.width = image->width;
    picture.height = image->height;
    picture.pixels.resize(static_cast<std::size_t>(image->width * image->height));
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            picture.pixels[static_cast<std::size_t>(y * image->width + x)] = {
                static_cast<int>((pixel & image->red_mask) >> 16), static_cast<int>((pixel & image->green_mask) >> 8),
                static_cast<int>(pixel & image->blue_mask)};
        }
    }
    XDestroyImage(image);
    return true;
}

// The hero's orange hair; nothing else on the pillar has it.
bool isHair(const Colour& c) {
    return c.r > 0xb0 && c.g > 0x60 && c.g < 0xb0 && c.b < 0x70 && c.r - c.g > 0x40;
}

// Every figure is drawn with this dark outline; the floor, the sky and the clouds are far lighter.
bool isOutline(const Colour& c) {
    return c.r < 0x48 && c.g < 0x44 && c.b < 0x58;
}

// Slimes are a vivid green, which the mossy floor never is.
bool isSlime(const Colour& c) {
    return c.g > c.r + 0x40 && c.g > c.b + 0x40;
}

// A frozen foe is hidden in white ice, as white as the clouds around the pillar.
bool isIce(const Colour& c) {
    return c.r > 0xd8 && c.g > 0xe0 && c.b > 0xe8;
}

// The face in the middle of the pillar is of a bluish grey, unlike the sandy floor.
bool isFace(const Colour& c) {
    return c.b >= c.r + 8 && c.b <= c.r + 0x24 && c.g <= c.r + 5 && c.r - c.g < 0x10 && c.r > 0x50 && c.r < 0xc0;
}

// The green of the button that goes on after a run has ended.
bool isGoOn(const Colour& c) {
    return c.g > c.r + 0x30 && c.g > c.b + 0x30;
}

// The pause panel's slate blue, in which it stands out from the sky behind it, which is far lighter.
bool isPanel(const Colour& c) {
    return c.r >= 0x30 && c.r < 0x48 && c.g > c.r && c.g < c.r + 0x10 && c.b > c.r + 0x24 && c.b < c.r + 0x3c;
}

// The attack button's deep blue, bluer than the sky and the stick's ring.
bool isAttackButton(const Colour& c) {
    return c.b > c.r + 0x70 && c.b > c.g + 0x40;
}

// The buttons and counters at the window's edges, in a window of 569 by 320.
bool isPlayfield(const Picture& picture, int x, int y) {
    const int right = picture.width - x, bottom = picture.height - y;
    if (y < 36) return false;
    if (x < 110 && bottom < 110) return false;                     // the stick
    if (right < 100 && bottom < 160) return false;                 // the attack button, and the ability's above it
    if (right < 190 && bottom < 110 && bottom > 60) return false;  // its hint
    if (x < 40 && y < 60) return false;                            // the level's number
    return true;
}

// The window is seen in square cells; a cell belongs to a figure, or to the face, with this many pixels of its kind.
constexpr int CELL = 6;
constexpr int CELL_OUTLINE = 8;
constexpr int CELL_FACE = 24;
constexpr int CELL_HAIR = 3;
// The top's radius is 174 units, at one pixel to the unit, and no foe keeps to its very rim.
constexpr long TOP_RADIUS = 160;

struct Blob {
    long x = 0, y = 0, n = 0;
    int left = 0, right = 0, top = 0, bottom = 0;  // in cells
};

// Joins the cells that hold at least `least` pixels of a kind with their neighbours; each blob has its weighted middle
// in pixels and its count of pixels.
std::vector<Blob> blobsOf(const std::vector<int>& cells, int columns, int least) {
    const int rows = static_cast<int>(cells.size()) / columns;
    std::vector<bool> taken(cells.size());
    std::vector<Blob> blobs;
    for (std::size_t start = 0; start < cells.size(); ++start) {
        if (cells[start] < least || taken[start]) continue;
        Blob blob{.left = columns, .right = 0, .top = rows, .bottom = 0};
        std::vector<std::size_t> open{start};
        taken[start] = true;
        while (!open.empty()) {
            const std::size_t cell = open.back();
            open.pop_back();
            const int cx = static_cast<int>(cell) % columns, cy = static_cast<int>(cell) / columns;
            blob.x += static_cast<long>(cx) * cells[cell];
            blob.y += static_cast<long>(cy) * cells[cell];
            blob.n += cells[cell];
            blob.left = std::min(blob.left, cx);
            blob.right = std::max(blob.right, cx);
            blob.top = std::min(blob.top, cy);
            blob.bottom = std::max(blob.bottom, cy);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx < 0 || ny < 0 || nx >= columns || ny >= rows) continue;
                    const auto next = static_cast<std::size_t>(ny * columns + nx);
                    if (cells[next] < least || taken[next]) continue;
                    taken[next] = true;
                    open.push_back(next);
                }
            }
        }
        blob.x = blob.x * CELL / blob.n + CELL / 2;
        blob.y = blob.y * CELL / blob.n + CELL / 2;
        blobs.push_back(blob);
    }
    return blobs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "Usage: zelkor-look WINDOW [LAST-HERO-X LAST-HERO-Y]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    Picture picture;
    if (!grab(display, static_cast<Window>(std::strtoul(argv[1], nullptr, 0)), picture)) {
        std::fprintf(stderr, "the window cannot be seen\n");
        return 1;
    }
    XCloseDisplay(display);

    // The hair is looked for in cells too, since a few stray pixels elsewhere would pull a plain mean aside.
    const int columns = picture.width / CELL, rows = picture.height / CELL;
    std::vector<int> hairs(static_cast<std::size_t>(columns * rows));
    long goOn = 0, panel = 0, attack = 0;
    for (int y = 0; y < rows * CELL; ++y) {
        for (int x = 0; x < columns * CELL; ++x) {
            const Colour& c = picture.at(x, y);
            if (x * 5 > picture.width * 4 && y * 10 > picture.height * 7) attack += isAttackButton(c);
            if (!isPlayfield(picture, x, y)) continue;
            goOn += isGoOn(c);
            panel += isPanel(c);
            hairs[static_cast<std::size_t>(y / CELL * columns + x / CELL)] += isHair(c);
        }
    }
    const bool isMenu = goOn > 2000;
    // It covers much of the window; no figure is of its blue.
    const bool isPaused = panel * 8 > static_cast<long>(picture.width) * picture.height;
    // A tenth of the corner where it stands.
    const bool isArmed = attack * 250 > static_cast<long>(picture.width) * picture.height;
    std::printf("menu %d paused %d armed %d", isMenu ? 1 : 0, isPaused ? 1 : 0, isArmed ? 1 : 0);
    const std::vector<Blob> heads = blobsOf(hairs, columns, CELL_HAIR);
    const auto head = std::ranges::max_element(heads, {}, &Blob::n);
    const bool hasHair = head != heads.end() && head->n >= 12;
    const int lastX = argc == 4 ? std::atoi(argv[2]) : -1, lastY = argc == 4 ? std::atoi(argv[3]) : -1;
    if (isMenu || (!hasHair && (lastX < 0 || lastY < 0))) {
        std::printf(" hero -1 -1 foe -1 -1 foes 0 middle -1 -1 hair 0\n");
        return 0;
    }
    // The hair sits on top of the head; the body's middle is a little below.
    const int heroX = hasHair ? static_cast<int>(head->x) : lastX,
              heroY = hasHair ? static_cast<int>(head->y) + 10 : lastY;
    std::printf(" hero %d %d", heroX, heroY);

    // The busy cells of a mask, joined into figures.
    std::vector<int> outlines(static_cast<std::size_t>(columns * rows)), greys(outlines.size()), ice(outlines.size()),
        greens(outlines.size());
    for (int y = 0; y < rows * CELL; ++y) {
        for (int x = 0; x < columns * CELL; ++x) {
            if (!isPlayfield(picture, x, y)) continue;
            const auto cell = static_cast<std::size_t>(y / CELL * columns + x / CELL);
            const Colour& c = picture.at(x, y);
            greys[cell] += isFace(c);
            // Leaving out the hero's own figure.
            if (std::abs(x - heroX) < 16 && y > heroY - 22 && y < heroY + 20) continue;
            outlines[cell] += isOutline(c) || isSlime(c);
            greens[cell] += isSlime(c);
            ice[cell] += isIce(c);
        }
    }
    const std::vector<Blob> faces = blobsOf(greys, columns, CELL_FACE);
    const auto largestFace = std::ranges::max_element(faces, {}, &Blob::n);
    // Less than that is a glimpse of grey through the crowd, or none at all.
    const Blob* face = largestFace != faces.end() && largestFace->n >= 2000 ? &*largestFace : nullptr;

    // Only what stands on the pillar's top: its rim and its side below are outlined too.
    const auto isOnTop = [&](long x, long y) {
        if (!face) return true;
        const long dx = x - face->x, dy = y - face->y;
        return dx * dx + dy * dy < TOP_RADIUS * TOP_RADIUS;
    };

    // Ice on the top is a foe; beyond it, it is cloud.
    if (face) {
        for (std::size_t cell = 0; cell < ice.size(); ++cell) {
            if (isOnTop(static_cast<long>(cell) % columns * CELL, static_cast<long>(cell) / columns * CELL))
                outlines[cell] += ice[cell];
        }
    }
    int foes = 0;
    const Blob* foe = nullptr;
    long nearest = 0;
    const std::vector<Blob> figures = blobsOf(outlines, columns, CELL_OUTLINE);
    // The fallen lie flat for a while before they fade; slimes are flat too, but green, and so are the archers' hoods.
    const auto isFallen = [&](const Blob& blob) {
        long green = 0;
        for (int cy = blob.top; cy <= blob.bottom; ++cy) {
            for (int cx = blob.left; cx <= blob.right; ++cx)
                green += greens[static_cast<std::size_t>(cy * columns + cx)];
        }
        return green < 6 && (blob.right - blob.left + 1) * 2 >= (blob.bottom - blob.top + 1) * 3;
    };
    for (const Blob& blob : figures) {
        if (blob.n < 30 || !isOnTop(blob.x, blob.y) || isFallen(blob)) continue;
        ++foes;
        const long distance = (blob.x - heroX) * (blob.x - heroX) + (blob.y - heroY) * (blob.y - heroY);
        if (!foe || distance < nearest) {
            nearest = distance;
            foe = &blob;
        }
    }
    std::printf(" foe %ld %ld foes %d", foe ? foe->x : -1L, foe ? foe->y : -1L, foes);
    std::printf(" middle %ld %ld hair %d\n", face ? face->x : -1L, face ? face->y : -1L, hasHair ? 1 : 0);
    return 0;
}
