// Named boxes of keys and values, each kept as the flat JSON object `<name>.json` in the data folder.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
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
    // moved, and is never made anew at the old path. The disk is the launch's, which the folder was opened with.
    explicit Storage(std::shared_ptr<const Folder> folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());
    // Makes the folder if there is none; one that can't be used is an `Error`.
    explicit Storage(const std::string& folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    // What a load could not use of what was saved.
    enum class Loss {
        NONE,
        LATEST,  // the box, whose backup served instead
        ALL,     // both were damaged, and are set aside: the box begins anew
        UNREAD,  // nothing could be read, and it is left as it is: nothing of this launch is saved over it
    };
    struct Report {
        Loss loss = Loss::NONE;
        // Where the newest of what it could not use is kept; empty where nothing was moved aside.
        std::string keptAs;
        // Whether that was the backup, while the box is left as it is.
        bool isBackupKept = false;
        // What it could not use can't be moved aside either, so that the launch saves nothing of the box.
        bool isStuck = false;

        // Whether the launch may save the box at all.
        bool allowsSaves() const { return loss != Loss::UNREAD && !isStuck; }
    };

    // Empty when nothing was saved. A damaged box (a larger one, or anything but a plain file, is damaged too) is set
    // aside, never overwritten, and its backup is used. What the system fails to read, or even to check, is tried
    // again as the disk allows, as it may well be whole; what still fails is left as it is, and no save of this launch
    // replaces or copies over it: a box whose backup serves instead is set aside whole, unread, and where nothing
    // could be read, nothing is saved until a later load reads it. A box that can't be set aside, damaged or unread,
    // is left as it is for a later load, and nothing of this launch is saved, even where the system lets it be later.
    Record load(const std::string& name);
    // Answers whether the box was written. Whatever happens meanwhile, the old box or the new one is left whole, and
    // a record too large to be read again is not written at all. What stands in the way of the box, its backup or
    // its draft is set aside, and never written through. A failure is told once, until the box saves again. The
    // backup is only the box before: one that can't be kept is told once, and the box is saved all the same.
    bool save(const std::string& name, const Record& record);

    // What the box's last load could not use.
    const Report& report(const std::string& name) const;
    // False once the box's last save failed, and where its load allowed no saves at all.
    bool isKept(const std::string& name) const;

    const Folder& folder() const { return *folder_; }

private:
    struct Box;
    // What a launch knows of a box: what its load could not read, and which failure of its saves was told last.
    struct Standing {
        Report report;
        bool hasLastSaveFailed = false;
        // That the backup could not be kept, until one is.
        bool isBackupFailureTold = false;
        std::set<std::string, std::less<>> told;
    };

    const Standing& standingOf(const std::string& name) const;

    Box open(const std::string& file);
    Box openPatiently(const std::string& file);
    // What the line of a backup that serves adds of the box that could not be read, as it is set aside.
    std::string keepBesideBackup(const std::string& file, Report& report);
    // Sets aside what could not be used, where the disk allows trying again.
    std::optional<std::string> setAsidePatiently(const std::string& file, std::error_code& error);
    // Answers the line that tells why it failed, or nothing once it is written.
    std::optional<std::string> write(const std::string& file, const std::string& text, Standing& standing);

    std::unique_ptr<Disk> disk_;
    std::shared_ptr<const Folder> folder_;
    std::map<std::string, Standing, std::less<>> standings_;
};

extern Storage* g_storage;

}  // namespace zelkor
