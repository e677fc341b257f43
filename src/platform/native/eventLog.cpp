#include "platform/native/eventLog.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/native/system.h"
#include "platform/storage/disk.h"
#include "platform/storage/storage.h"

namespace zelkor {

void EventLog::append(const std::string& name, const std::map<std::string, std::string>& parameters) const {
    if (!isInitialised_) return;
    using Json = nlohmann::json;
    const Json event{{"at", g_system->calendarTime()}, {"event", name}, {"parameters", parameters}};
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::string file = g_storage->folder() + "/analytics.log";
    std::error_code error;
    std::filesystem::create_directories(g_storage->folder(), error);
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > MAX_BYTES) {
        std::filesystem::rename(file, file + ".old", error);
        if (error) return;
    }
    Disk disk;
    appendFile(file, line, disk);
}

}  // namespace zelkor
