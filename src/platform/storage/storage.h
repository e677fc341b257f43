// Named boxes of keys and values, each kept as the flat JSON object `<name>.json` in the data folder.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/storage/disk.h"

namespace zelkor {

using StoredValue = std::variant<bool, double, std::string>;
using Record = std::map<std::string, StoredValue, std::less<>>;

class Storage {
public:
    // The folder is made by the first save.
    explicit Storage(std::string folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    // Empty when nothing was saved. An unreadable box is set aside, never overwritten, and its backup is used.
    Record load(const std::string& name);
    // Answers whether the box was written. Whatever happens meanwhile, the old box or the new one is left whole.
    bool save(const std::string& name, const Record& record);

    const std::string& folder() const { return folder_; }

private:
    std::string pathOf(const std::string& name) const;
    std::optional<Record> readOrSetAside(const std::string& path);
    bool write(const std::string& path, const Record& record);
    bool replace(const std::string& path, const Record& record);

    std::string folder_;
    std::unique_ptr<Disk> disk_;
};

extern Storage* g_storage;

}  // namespace zelkor
