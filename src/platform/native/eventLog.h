// The device's analytics service: events go to a file in the data folder, and nothing leaves the machine.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace zelkor {

// One JSON object a line, in "analytics.log". A full log becomes "analytics.log.old", in place of the one before.
class EventLog {
public:
    static constexpr std::uintmax_t MAX_BYTES = 256 * 1024;

    // Events are dropped until then. A local log has no use for the key, which may be empty and is kept nowhere.
    void init(const std::string& /*key*/) { isInitialised_ = true; }
    // An event that can't be written is lost, which is not worth troubling the player with.
    void append(const std::string& name, const std::map<std::string, std::string>& parameters) const;

private:
    bool isInitialised_ = false;
};

}  // namespace zelkor
