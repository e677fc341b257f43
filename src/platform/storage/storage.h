// Named boxes of keys and values, each kept as the flat JSON object `<name>.json` in the data folder.
#pragma once

#include <map>
#include <string>
#include <variant>

namespace zelkor {

using StoredValue = std::variant<bool, double, std::string>;
using Record = std::map<std::string, StoredValue, std::less<>>;

class Storage {
public:
    // Empty when nothing was saved. An unreadable box is set aside, never overwritten, and its backup is used.
    Record load(const std::string& name);
    // Answers whether the box was written. Whatever happens meanwhile, the old box or the new one is left whole.
    bool save(const std::string& name, const Record& record);

    const std::string& folder() const;
};

extern Storage* g_storage;

}  // namespace zelkor
