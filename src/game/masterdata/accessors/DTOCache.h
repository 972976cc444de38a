#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/Singleton.h"
#include "masterdata/tables/IDTOContainer.h"

namespace Zelvin::Game {

// Every master table loaded so far, by table key, for the rest of the run.
class DTOCache : public Util::Singleton<DTOCache> {
public:
    bool Exists(const std::string& identifier) const { return _containers.contains(identifier); }

    // Stores the table unless the key holds one already; the first table stays.
    void AddContainer(const std::string& identifier, std::shared_ptr<DTO::IDTOContainer> container);

    // The stored table when it is a T; none when nothing is stored or it is of another table type.
    template <class T>
    std::shared_ptr<T> Find(const std::string& identifier) const {
        return std::dynamic_pointer_cast<T>(Find(identifier));
    }

    void Remove(const std::string& identifier) { _containers.erase(identifier); }
    void Clear() { _containers.clear(); }

private:
    friend class Util::Singleton<DTOCache>;
    DTOCache() = default;

    std::shared_ptr<DTO::IDTOContainer> Find(const std::string& identifier) const;

    std::unordered_map<std::string, std::shared_ptr<DTO::IDTOContainer>> _containers;
};

}  // namespace Zelvin::Game
