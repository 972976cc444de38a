#pragma once

#include <cstdint>
#include <string>

namespace Zelvin::Networking::DownloadAsset {

// One row of a bundle catalogue; the field names are the catalogue's column names.
class DTODownloadAsset {
public:
    std::int32_t id = 0;
    // Slash-separated lower-case bundle name; the catalogue key.
    std::string name;
    // 64 lower-case hex digits: the cache file name and the last element of the bundle's URL.
    std::string hash;
    std::string bundleType;
    std::int32_t size = 0;

    virtual ~DTODownloadAsset() = default;
    // The name the row is tracked under everywhere.
    [[nodiscard]] virtual std::string identify() const { return name; }
};

}  // namespace Zelvin::Networking::DownloadAsset
