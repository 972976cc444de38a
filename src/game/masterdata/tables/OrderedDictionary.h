#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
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

// Where a key starts its probe. Master ids mostly run in ascending order, so integer keys keep their
// low bits (neighbouring ids land in neighbouring slots) and fold their high bits in; texts are
// hashed and spread.
template <class KEY>
std::size_t HashOf(const KEY& key) {
    if constexpr (std::is_integral_v<KEY>) {
        const auto bits = static_cast<std::uint64_t>(key);
        return static_cast<std::size_t>(bits ^ (bits >> 16) ^ (bits >> 32));
    } else {
        const auto hash = static_cast<std::uint64_t>(std::hash<KEY>{}(key));
        return static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ULL) >> 32);
    }
}

}  // namespace Detail

// The index of a keyed table: records by key, enumerated in the order they were added. Nothing is
// ever removed, so Values() is in input order. The records live in one array beside an
// open-addressing index of their positions: a table of half a million rows loads without an
// allocation per row.
template <class KEY, class DATA>
class OrderedDictionary {
public:
    OrderedDictionary() = default;

    // Adds the record unless the key is already present; false leaves the dictionary unchanged.
    bool TryAdd(const KEY& key, DATA&& value);
    bool TryAdd(const KEY& key, const DATA& value) { return TryAdd(key, DATA(value)); }

    // Takes over `values` in their order, each under keyOf(value). Stops before the first key that
    // is already present and returns it; the records before it stay. A failing keyOf also leaves the
    // records before the failing one.
    template <class KeyOf>
    std::optional<KEY> AddAll(std::vector<DATA>&& values, KeyOf&& keyOf);

    // The record under the key, or null.
    const DATA* Find(const KEY& key) const;
    // The record under the key; a missing key throws std::out_of_range.
    const DATA& At(const KEY& key) const;
    bool ContainsKey(const KEY& key) const { return Find(key) != nullptr; }

    std::size_t Count() const { return _values.size(); }
    bool Empty() const { return _values.empty(); }
    const std::vector<KEY>& Keys() const { return _keys; }
    const std::vector<DATA>& Values() const { return _values; }

    void Reserve(std::size_t count);

private:
    // The slot holding the key, or the free slot where it would go.
    std::size_t SlotOf(const KEY& key) const;
    // Makes room for `count` records at most half filling the slots.
    void Rehash(std::size_t count);

    std::vector<KEY> _keys;
    std::vector<DATA> _values;
    std::vector<std::uint32_t> _slots;  // 1 + the position of a record, 0 for a free slot
};

template <class KEY, class DATA>
std::size_t OrderedDictionary<KEY, DATA>::SlotOf(const KEY& key) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = Detail::HashOf(key) & mask;
    while (_slots[slot] != 0 && !(_keys[_slots[slot] - 1] == key)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

template <class KEY, class DATA>
void OrderedDictionary<KEY, DATA>::Rehash(std::size_t count) {
    std::size_t size = 16;
    while (size < 2 * count) {
        size *= 2;
    }
    if (size <= _slots.size()) {
        return;
    }
    _slots.assign(size, 0);
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        _slots[SlotOf(_keys[i])] = static_cast<std::uint32_t>(i + 1);
    }
}

template <class KEY, class DATA>
bool OrderedDictionary<KEY, DATA>::TryAdd(const KEY& key, DATA&& value) {
    Rehash(_values.size() + 1);
    const std::size_t slot = SlotOf(key);
    if (_slots[slot] != 0) {
        return false;
    }
    _keys.push_back(key);
    _values.push_back(std::move(value));
    _slots[slot] = static_cast<std::uint32_t>(_values.size());
    return true;
}

template <class KEY, class DATA>
template <class KeyOf>
std::optional<KEY> OrderedDictionary<KEY, DATA>::AddAll(std::vector<DATA>&& values, KeyOf&& keyOf) {
    if (!_values.empty()) {
        for (DATA& value : values) {
            KEY key = keyOf(value);
            if (!TryAdd(key, std::move(value))) {
                return key;
            }
        }
        return std::nullopt;
    }
    // The first fill: keys go straight into their places and slots are probed here, so that a
    // table of millions of rows pays no call and no list bookkeeping per row.
    _values = std::move(values);
    Rehash(_values.size());
    const std::size_t count = _values.size();
    _keys.resize(count);
    const std::size_t mask = _slots.size() - 1;
    std::uint32_t* slots = _slots.data();
    KEY* keys = _keys.data();
    for (std::size_t i = 0; i < count; ++i) {
        try {
            keys[i] = keyOf(_values[i]);
        } catch (...) {
            _keys.resize(i);
            _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(i), _values.end());
            throw;
        }
        std::size_t slot = Detail::HashOf(keys[i]) & mask;
        while (slots[slot] != 0) {
            if (keys[slots[slot] - 1] == keys[i]) {
                KEY repeated = std::move(keys[i]);
                _keys.resize(i);
                _values.erase(_values.begin() + static_cast<std::ptrdiff_t>(i), _values.end());
                return repeated;
            }
            slot = (slot + 1) & mask;
        }
        slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
    return std::nullopt;
}

template <class KEY, class DATA>
const DATA* OrderedDictionary<KEY, DATA>::Find(const KEY& key) const {
    if (_slots.empty()) {
        return nullptr;
    }
    const std::uint32_t position = _slots[SlotOf(key)];
    return position == 0 ? nullptr : &_values[position - 1];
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
    Rehash(count);
}

}  // namespace Zelvin::DTO
