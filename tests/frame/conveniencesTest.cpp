/*
 * Compares the language lookup with the texts in the power catalogue, and checks the numbering of
 * display anchors. Both lookups are driven by tables, and the failing anchor calls must leave the
 * square where it was.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "frame/displayObjectHelper.h"
#include "frame/kitTest.h"
#include "frame/language.h"
#include "profile/powerItem.h"

namespace zelkor {
namespace {

TEST(Language, SaysOfEveryPowerWhatTheCatalogueDoes) {
    for (const PowerItem& item : newInventory()) {
        const std::string key(nameOf(item.name));
        SCOPED_TRACE(key);
        const bool isAbility = item.type == PowerType::ABILITY;
        // A power without a label is shown by its key.
        EXPECT_EQ(language(key), item.label.empty() ? key : item.label);
        EXPECT_EQ(language(key + "DESCRIPTION"),
                  fmt::format("{}{}", isAbility ? "ACTIVE ABILITY\n" : "", item.description));
        // A missing upgrade text counts the same as an empty one.
        EXPECT_EQ(language(key + "UPGRADEDESC").value_or(""), item.upgradeDescription);
    }
    for (const PowerItem& boost : newBoosts()) EXPECT_EQ(language(nameOf(boost.name)), boost.description);
}

using DisplayObjectHelper = KitTest;

TEST_F(DisplayObjectHelper, AnchorsAreNumberedAsOnAKeypad) {
    Rect& square = layer.add<Rect>(Vec2{20, 20});
    // Half of the 20 wide square is 10, so key 1 gives (-10, -10) and key 8, middle column and
    // last row, gives (0, 10).
    for (const auto& [key, point] : {std::pair{1, Vec2{-10, -10}}, {3, {10, -10}}, {5, {0, 0}}, {8, {0, 10}}}) {
        setAnchor(square, key);
        EXPECT_EQ(square.position(), point) << key;
    }
    EXPECT_THROW(setAnchor(square, 10), Error);
    EXPECT_THAT([&] { setAnchor(square, std::nullopt); },
                testing::ThrowsMessage<Error>(testing::StrEq("Bad call to setAnchor: number expected, got nil")));
    EXPECT_EQ(square.position(), Vec2(0, 10));
}

}  // namespace
}  // namespace zelkor
