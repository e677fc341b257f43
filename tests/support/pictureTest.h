// The fixture for tests that make small pictures of their own and look at what is drawn.
#pragma once

#include <string>
#include <vector>

#include "platform/display/rasterizer.h"
#include "platform/display/stage.h"
#include "support/platformTest.h"

namespace zelkor {

inline constexpr Pixel BLACK_PIXEL{0, 0, 0}, WHITE_PIXEL{255, 255, 255}, RED_PIXEL{255, 0, 0}, BLUE_PIXEL{0, 0, 255};

class PictureTest : public PlatformTest {
protected:
    static constexpr int PIXELS_PER_UNIT = 3;

    // Answers the new file's path. Here the pixels are as a file has them, not premultiplied.
    std::string makePicture(int width, std::vector<Pixel> pixels) {
        Bitmap bitmap(width, static_cast<int>(pixels.size()) / width);
        bitmap.pixels = std::move(pixels);
        std::string file = std::string(folder.path()) + "/" + std::to_string(++pictureCount_) + ".png";
        EXPECT_TRUE(saveBitmap(bitmap, file));
        return file;
    }

    template <class T, class... Args>
    static T& addAt(Group& parent, Vec2 position, Args&&... args) {
        T& node = parent.add<T>(std::forward<Args>(args)...);
        node.setPosition(position);
        return node;
    }

    // What is drawn at a point in content units.
    static Pixel pixelAt(Vec2 point) {
        DrawList list;
        list.build(*g_stage, PIXELS_PER_UNIT);
        const Vec2 pixel = (point - Vec2{screen().bounds.left, screen().bounds.top}) * PIXELS_PER_UNIT;
        return rasterize(list).at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

private:
    int pictureCount_ = 0;
};

}  // namespace zelkor
