// The save store: the game's one door to storage. Changes stay in the open box until `save`.
#pragma once

#include <optional>
#include <string_view>

#include "platform/storage/storage.h"

namespace zelkor {

// It is `Data` for as long as it lives. Using it before the first `load` is an `Error`.
class SaveStore {
public:
    SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    ~SaveStore();

    // Reads the box and makes it the one that the other operations work on.
    void load(std::string_view name = "gameData");
    // Answers whether the box was written.
    bool save();
    void clear();

    void addOrChange(const std::string& key, const StoredValue& value);
    // Stores the value only if the box has none for the key.
    void init(const std::string& key, const StoredValue& value);
    std::optional<StoredValue> get(std::string_view key);

    void initTable(const Record& table);
    void setTable(const Record& table);
    // Replaces each value with the box's, and removes the keys that the box lacks.
    void getTable(Record& table);

private:
    Record& box();

    std::map<std::string, Record> boxes_;
    std::optional<std::string> currentBox_;
};

extern SaveStore* Data;

}  // namespace zelkor
