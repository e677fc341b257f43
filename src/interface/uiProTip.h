// Pro tips: advice on play, sold one piece at a time.
#pragma once

#include <string_view>
#include <vector>

namespace zelkor {

class Button;
class Group;

// Shuffled once, and then dealt round and round.
class ProTips {
public:
    ProTips();

    std::string_view next();

private:
    std::vector<std::string_view> tips_;
    std::size_t next_ = 0;
};

Button& createProTipButton(Group& parent);

}  // namespace zelkor
