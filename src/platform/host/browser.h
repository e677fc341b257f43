// The desktop's way of opening a web page.
#pragma once

#include <string>

namespace zelkor {

// Answers whether a browser was really started: the desktop's opener ran and did not report a failure. An opener that
// is still busy after a moment has started one that it waits for, and is left to it.
bool startBrowser(const std::string& address);

}  // namespace zelkor
