// The class select: a button that shows who the hero will be, and the list in which another class is chosen.
#pragma once

namespace zelkor {

class Button;
class Group;

// Adds the class button to `mainRow`. Its list opens in `menuUI`, and hides `mainRow` meanwhile.
Button& createUICharacterSelect(Group& menuUI, Group& mainRow);

}  // namespace zelkor
