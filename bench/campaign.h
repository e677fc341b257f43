// One sitting that shows all there is to see.
#pragma once

namespace zelkor {

class Playtest;

// Launches anew with every upgrade, and a hero who loses no heart.
void armHero(Playtest& game);

// The bot plays on to the win, and tries again after a fall. At the start of each block of ten levels it looks at the
// abilities and the settings. A campaign that stalls is an `Error`.
void playCampaign(Playtest& game);

}  // namespace zelkor
