// The small numbers that pop up where something happened, drawn from a fixed ring of texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frame/bmFont.h"

namespace zelkor {

struct FloatingTextOptions {
    Color color;
    const BMFont* font = nullptr;
    int cacheSize = 7;
    // An icon for each text: a picture, or a sheet of them.
    std::string image;
    std::optional<Sheet> sheet;
    double sheetScale = 1;
};

class FloatingText : public Group {
public:
    // A text appears, drifts and fades. Times are in ms, and heights count upward.
    struct Motion {
        double appearTime = 200;
        double floatTime = 1400;
        double fadeTime = 200;
        double appearHeight = 20;
        double floatHeight = 50;
        double fadeHeight = 10;
    };

    Motion motion;
    double delay = 150;
    double verticalSpacing = 12;
    double bottomLimit = -120;  // a rising text asked for further above the last one than this is not stacked under it
    double imageScale = 1;
    Vec2 imageOffset{-4, 5};

    // `gameTime` is read for as long as the pool is drawn with.
    FloatingText(const double& gameTime, FloatingTextOptions options);

    // Makes the slots; nothing is drawn before.
    void initialize();
    // Makes the texts sink, spaced in time, where they would rise, stacked.
    void floatDown();
    void reset();

    // An empty text draws the icon alone. `frame` picks a sheet's icon.
    void drawFloatingText(Vec2 position, const TextValue& text, bool showIcon = false,
                          std::optional<int> frame = std::nullopt);

private:
    struct Slot {
        BMText* text = nullptr;
        Image* image = nullptr;
        double timeStamp = 0;  // the game time at which it starts to appear
    };

    Image* addIcon();
    double stackedY(double wanted, const Slot& previous) const;
    double spacedDelay(const Slot& previous) const;
    void drawIcon(Image& icon, Vec2 position, const BMText* beside);
    void fly(Node& node, double wait, double scale);

    const double& gameTime_;
    FloatingTextOptions options_;
    std::vector<Slot> slots_;
    std::optional<std::size_t> lastUsed_;
};

FloatingText& newFloatingText(Group& parent, const double& gameTime, FloatingTextOptions options = {});

}  // namespace zelkor
