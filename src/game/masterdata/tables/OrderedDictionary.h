#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelvin::DTO {

namespace Detail {

template <class KEY>
std::string KeyToText(const KEY& key) {
    if constexpr (std::is_integral_v<KEY>) {
        return std::to_string(key);
    } else {
        return std::string(key);
    }
}

}  // namespace Detail

// The index of a keyed table: records by key, enumerated in the order they were added. Nothing is
// ever removed, so the order of Values() is the order of the input.
template <class KEY, class DATA>
class OrderedDictionary {
public:
    OrderedDictionary() = default;

    // Adds the record unless the key is already present; false leaves the dictionary unchanged.
    bool TryAdd(const KEY& key, DATA&& value);
    bool TryAdd(const KEY& key, const DATA& value) { return TryAdd(key, DATA(value)); }

    // The record under the key, or null.
    const DATA* Find(const KEY& key) const;
    // The record under the key; a missing key throws std::out_of_range.
    const DATA& At(const KEY& key) const;
    bool ContainsKey(const KEY& key) const { return _index.find(key) != _index.end(); }

    std::size_t Count() const { return _values.size(); }
    bool Empty() const { return _values.empty(); }
    const std::vector<KEY>& Keys() const { return _keys; }
    const std::vector<DATA>& Values() const { return _values; }

    void Reserve(std::size_t count);

private:
    std::vector<KEY> _keys;
    std::vector<DATA> _values;
    std::unordered_map<KEY, std::uint32_t> _index;
};

template <class KEY, class DATA>
bool OrderedDictionary<KEY, DATA>::TryAdd(const KEY& key, DATA&& value) {
    const auto [it, added] = _index.try_emplace(key, static_cast<std::uint32_t>(_values.size()));
    if (!added) {
        return false;
    }
    _keys.push_back(key);
    _values.push_back(std::move(value));
    return true;
}

template <class KEY, class DATA>
const DATA* OrderedDictionary<KEY, DATA>::Find(const KEY& key) const {
    const auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_values[it->second];
}

template <class KEY, class DATA>
const DATA& OrderedDictionary<KEY, DATA>::At(const KEY& key) const {
    const DATA* value = Find(key);
    if (!value) {
        throw std::out_of_range("The given key '" + Detail::KeyToText(key) +
                                "' was not present in the dictionary.");
    }
    return *value;
}

template <class KEY, class DATA>
void OrderedDictionary<KEY, DATA>::Reserve(std::size_t count) {
    _keys.reserve(count);
    _values.reserve(count);
    _index.reserve(count);
}

}  // namespace Zelvin::DTO
