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

    // Every box is read and written through the folder's descriptor, so it stays with the folder wherever that is
    // moved, and is never made anew at the old path.
    explicit Storage(std::shared_ptr<const Folder> folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());
    // Makes the folder if there is none; one that can't be used is an `Error`.
    explicit Storage(const std::string& folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    // Empty when nothing was saved. An unreadable box (a larger one, or anything but a plain file, is unreadable too)
    // is set aside, never overwritten, and its backup is used. A box that can't be checked is reported, and left be.
    Record load(const std::string& name);
    // Answers whether the box was written. Whatever happens meanwhile, the old box or the new one is left whole, and
    // a record too large to be read again is not written at all. What stands in the way of the box, its backup or
    // its draft is set aside, and never written through.
    bool save(const std::string& name, const Record& record);

    const Folder& folder() const { return *folder_; }

private:
    struct Box;

    Box open(const std::string& file);
    std::optional<Failure> write(const std::string& file, const std::string& text);

    std::shared_ptr<const Folder> folder_;
    std::unique_ptr<Disk> disk_;
};

extern Storage* g_storage;

}  // namespace zelkor
