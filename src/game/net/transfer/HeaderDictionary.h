#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Zelvin::Networking::HTTP {

// Request headers in the order they were first set. Names match without regard to case, so a
// header is never sent twice under two spellings.
class HeaderDictionary {
public:
    using Entry = std::pair<std::string, std::string>;

    HeaderDictionary() = default;
    HeaderDictionary(std::initializer_list<Entry> entries);

    // Replaces the value of a header of that name, else appends it.
    void Set(std::string name, std::string value);
    // Appends; false (and nothing changes) when the name is present already.
    bool Add(std::string name, std::string value);
    bool Remove(std::string_view name);
    [[nodiscard]] bool Contains(std::string_view name) const;
    [[nodiscard]] const std::string* Find(std::string_view name) const;
    // The value, or the empty text when the header is absent.
    [[nodiscard]] std::string Value(std::string_view name) const;

    [[nodiscard]] std::size_t size() const { return _entries.size(); }
    [[nodiscard]] bool empty() const { return _entries.empty(); }
    [[nodiscard]] auto begin() const { return _entries.begin(); }
    [[nodiscard]] auto end() const { return _entries.end(); }

private:
    std::vector<Entry>::iterator Lookup(std::string_view name);
    [[nodiscard]] std::vector<Entry>::const_iterator Lookup(std::string_view name) const;

    std::vector<Entry> _entries;
};

}  // namespace Zelvin::Networking::HTTP
