// The one exception type: a broken assumption or a missing resource, which `main` prints before it exits.
#pragma once

#include <stdexcept>

namespace zelkor {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zelkor
