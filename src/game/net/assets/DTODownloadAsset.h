#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "masterdata/parsers/RecordLayout.h"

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

// The row of the asset-bundle catalogue.
class DTOAssetBundle : public DTODownloadAsset {};

// A master-data catalogue row: tracked as path + "/" + name without ".csv".
class DTOMastarDataBundle : public DTODownloadAsset {
public:
    std::string path;

    [[nodiscard]] std::string identify() const override {
        std::string stripped = name;
        for (auto at = stripped.find(".csv"); at != std::string::npos; at = stripped.find(".csv", at))
            stripped.erase(at, 4);
        return path.empty() ? stripped : path + "/" + stripped;
    }
};

}  // namespace Zelvin::Networking::DownloadAsset

namespace Zelvin::DTO::Detail {

template <class R>
constexpr std::array<FieldInfo<R>, 5> DownloadAssetFields() {
    return {{
        Int32Field<R>("id", 0, &R::id),
        TextField<R>("name", 0, 0, &R::name),
        TextField<R>("hash", 0, 0, &R::hash),
        TextField<R>("bundleType", 0, 0, &R::bundleType),
        Int32Field<R>("size", 0, &R::size),
    }};
}

}  // namespace Zelvin::DTO::Detail

template <>
struct Zelvin::DTO::RecordLayout<Zelvin::Networking::DownloadAsset::DTODownloadAsset> {
    using R = Zelvin::Networking::DownloadAsset::DTODownloadAsset;
    static constexpr std::string_view NAME = "Zelvin.Networking.DownloadAsset.DTODownloadAsset";
    static constexpr std::uint32_t SIZE = 0;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS = Detail::DownloadAssetFields<R>();
};

template <>
struct Zelvin::DTO::RecordLayout<Zelvin::Networking::DownloadAsset::DTOAssetBundle> {
    using R = Zelvin::Networking::DownloadAsset::DTOAssetBundle;
    static constexpr std::string_view NAME = "Zelvin.Networking.DownloadAsset.DTOAssetBundle";
    static constexpr std::uint32_t SIZE = 0;
    static constexpr std::array<FieldInfo<R>, 5> FIELDS = Detail::DownloadAssetFields<R>();
};

template <>
struct Zelvin::DTO::RecordLayout<Zelvin::Networking::DownloadAsset::DTOMastarDataBundle> {
    using R = Zelvin::Networking::DownloadAsset::DTOMastarDataBundle;
    static constexpr std::string_view NAME = "Zelvin.Networking.DownloadAsset.DTOMastarDataBundle";
    static constexpr std::uint32_t SIZE = 0;
    static constexpr std::array<FieldInfo<R>, 6> FIELDS{{
        Int32Field<R>("id", 0, &R::id),
        TextField<R>("name", 0, 0, &R::name),
        TextField<R>("hash", 0, 0, &R::hash),
        TextField<R>("bundleType", 0, 0, &R::bundleType),
        Int32Field<R>("size", 0, &R::size),
        TextField<R>("path", 0, 0, &R::path),
    }};
};
