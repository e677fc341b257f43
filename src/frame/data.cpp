#include "frame/data.h"

#include <fmt/core.h>

#include "platform/error.h"
#include "settings.h"

namespace zelkor {

SaveStore* Data;

SaveStore::SaveStore() {
    Data = this;
}

SaveStore::~SaveStore() {
    Data = nullptr;
}

void SaveStore::load(std::string_view name) {
    currentBox_ = name;
    boxes_[*currentBox_] = g_storage->load(*currentBox_);
}

bool SaveStore::save() {
    print("Save data ");
    const Record& record = box();
    return g_storage->save(*currentBox_, record);
}

void SaveStore::clear() {
    print("DATA CLEAR!");
    box().clear();
}

void SaveStore::addOrChange(const std::string& key, const StoredValue& value) {
    std::visit([&](const auto& plain) { print(fmt::format("add-change data n {} v {}", key, plain)); }, value);
    box().insert_or_assign(key, value);
}

void SaveStore::init(const std::string& key, const StoredValue& value) {
    box().try_emplace(key, value);
}

std::optional<StoredValue> SaveStore::get(std::string_view key) {
    const auto entry = box().find(key);
    if (entry == box().end()) return std::nullopt;
    return entry->second;
}

void SaveStore::initTable(const Record& table) {
    for (const auto& [key, value] : table) init(key, value);
}

void SaveStore::setTable(const Record& table) {
    for (const auto& [key, value] : table) addOrChange(key, value);
}

void SaveStore::getTable(Record& table) {
    std::erase_if(table, [this](const auto& entry) { return !box().contains(entry.first); });
    for (auto& [key, value] : table) value = box().at(key);
}

Record& SaveStore::box() {
    if (!currentBox_) throw Error("the save store has no box open");
    return boxes_.at(*currentBox_);
}

}  // namespace zelkor
