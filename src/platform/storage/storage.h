// Named boxes of keys and values, each kept as the flat JSON object `<name>.json` in the data folder.
#pragma once

#include <cstdint>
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
    // A box is never larger than this: the largest record, a profile with every number at its longest, takes 2.3 KiB.
    static constexpr std::uintmax_t MAX_BOX_BYTES = 1024 * 1024;

    // The folder is made by the first save.
    explicit Storage(std::string folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    // Empty when nothing was saved. An unreadable box (a larger one, or anything but a plain file, is unreadable too)
    // is set aside, never overwritten, and its backup is used.
    Record load(const std::string& name);
    // Answers whether the box was written. Whatever happens meanwhile, the old box or the new one is left whole.
    // What stands in the way of the box, its backup or its draft is set aside, and never written through.
    bool save(const std::string& name, const Record& record);

    const std::string& folder() const { return folder_; }

private:
    std::string pathOf(const std::string& name) const;
    std::optional<Record> readOrSetAside(const std::string& path);
    bool write(const std::string& path, const Record& record);
    bool replace(const std::string& path, const Record& record);
    // Notes the path of an operation that failed, for the report.
    bool attempt(bool isDone, const std::string& path);

    std::string folder_;
    std::unique_ptr<Disk> disk_;
    std::string failedPath_;
};

extern Storage* g_storage;

}  // namespace zelkor
