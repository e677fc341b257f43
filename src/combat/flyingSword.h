// The hero's sword in flight: it strikes what it meets, turns back after a while and flies home to his hand.
#pragma once

#include "frame/audioManager.h"
#include "platform/display/image.h"

namespace zelkor {

class Creature;
class Hero;

// Made for one throw. Its thrower steps it, and destroys it before he goes.
class FlyingSword final : public Image {
public:
    // Leaves along the owner's facing.
    explicit FlyingSword(Hero& owner);

    void enterFrame();
    // Its thrower is dead: it lies where it is and cuts no one.
    void comeToRest();
    void destroy();

private:
    enum class Flight { THROW, OUT_OF_CONTROL, RETURN_TO_OWNER, AT_REST };

    void collision(Node& other);
    void hit(Creature& target);
    void flyBackToOwner();
    void home();
    void playFlyingSound(std::string_view path);
    void stopFlyingSound();

    Hero& owner_;
    Flight state_ = Flight::THROW;
    double flightTime_ = 0;
    Channel flyingSound_;
    // Lasts as long as the sound is the latest, so that the end of an earlier one is not taken for its own.
    Owner flyingSoundLife_;
};

FlyingSword& createFlyingSword(Hero& owner);

}  // namespace zelkor
