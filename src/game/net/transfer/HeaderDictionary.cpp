#include "net/transfer/HeaderDictionary.h"

#include <algorithm>
#include <cctype>

#include "Text/Strings.h"

namespace Zelvin::Networking::HTTP {
namespace {

bool SameName(std::string_view a, std::string_view b) {
    return Engine::Strings::EqualsIgnoreCase(a, b);
}

}  // namespace

HeaderDictionary::HeaderDictionary(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries)
        Set(name, value);
}

std::vector<HeaderDictionary::Entry>::iterator HeaderDictionary::Lookup(std::string_view name) {
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const Entry& e) { return SameName(e.first, name); });
}

std::vector<HeaderDictionary::Entry>::const_iterator HeaderDictionary::Lookup(std::string_view name) const {
    return std::find_if(_entries.begin(), _entries.end(),
                        [&](const Entry& e) { return SameName(e.first, name); });
}

void HeaderDictionary::Set(std::string name, std::string value) {
    if (auto it = Lookup(name); it != _entries.end()) {
        it->second = std::move(value);
        return;
    }
    _entries.emplace_back(std::move(name), std::move(value));
}

bool HeaderDictionary::Add(std::string name, std::string value) {
    if (Contains(name)) return false;
    _entries.emplace_back(std::move(name), std::move(value));
    return true;
}

bool HeaderDictionary::Remove(std::string_view name) {
    auto it = Lookup(name);
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
}

bool HeaderDictionary::Contains(std::string_view name) const {
    return Lookup(name) != _entries.end();
}

const std::string* HeaderDictionary::Find(std::string_view name) const {
    auto it = Lookup(name);
    return it == _entries.end() ? nullptr : &it->second;
}

std::string HeaderDictionary::Value(std::string_view name) const {
    const std::string* value = Find(name);
    return value ? *value : std::string();
}

}  // namespace Zelvin::Networking::HTTP
