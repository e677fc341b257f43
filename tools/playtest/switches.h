// The debug switches that a script can set by name.
#pragma once

namespace zelkor {

class Arguments;

// Takes a name and a value.
void setSwitch(Arguments& arguments);

}  // namespace zelkor
