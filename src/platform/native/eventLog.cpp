/*
 * Turns each event into a line of JSON and appends it to a log that is moved aside before it would
 * outgrow its limit.
 */
#include "platform/native/eventLog.h"

#include <nlohmann/json.hpp>

#include "platform/native/system.h"
#include "platform/storage/disk.h"
#include "platform/storage/storage.h"

namespace zelkor {

void EventLog::append(const std::string& name, const std::map<std::string, std::string>& parameters) const {
    if (!isInitialised_) return;
    using Json = nlohmann::json;
    const Json event{{"at", g_system->calendarTime()}, {"event", name}, {"parameters", parameters}};
    // Invalid UTF-8 is replaced, as `dump` would otherwise throw.
    const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    const std::string file = "analytics.log";
    const std::string full = file + ".old";
    const Folder& folder = g_storage->folder();
    Disk disk;
    std::error_code error;
    // The size is read before `error` is tested. An error here or in the rename below also stops
    // the append.
    if (fileSize(folder, file, error) + line.size() > MAX_BYTES && !error) {
        // A folder there would refuse every rename, and the log would stop for good.
        makeWayFor(FileKind::PLAIN_FILE, folder, full, disk, error);
        if (!error) error = disk.rename(folder, file, full);
    }
    if (!error) appendFile(folder, file, line, disk);
}

}  // namespace zelkor
