// What the device tells the application of its notifications.
#pragma once

#include <string>

namespace zelkor {

struct Notification {
    enum class Kind { LOCAL, REMOTE, REGISTRATION };

    Kind kind = Kind::LOCAL;
    std::string alert;
    int badge = 0;
    std::string deviceToken;  // comes with the registration
};

}  // namespace zelkor
