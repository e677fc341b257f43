#include "platform/owner.h"

namespace zelkor {

Owner::Owner() : gone_(std::make_shared<bool>(false)) {}

Owner::~Owner() {
    markGone();
}

void Owner::renew() {
    markGone();
    gone_ = std::make_shared<bool>(false);
}

}  // namespace zelkor
