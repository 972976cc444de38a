#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Json/Json.h"

namespace Zelvin::Networking::DownloadAsset {

// The record of one bundle's cache file.
struct DownloadAssetFileSaveData {
    // 1: must be downloaded; 0: the cached file is current.
    std::int32_t isNeedownload = 1;
    // The hash of the bundle's file, which is also its cache file name.
    std::string fileName;

    bool operator==(const DownloadAssetFileSaveData&) const = default;
};
ENGINE_JSON_RECORD(DownloadAssetFileSaveData, isNeedownload, fileName)

// Bundle name -> record, enumerated in insertion order; stored as the parallel lists _keys and
// _values. No operation removes a record.
class DownloadAssetVersions {
public:
    [[nodiscard]] bool Contains(const std::string& bundleName) const { return _map.count(bundleName) > 0; }
    bool TryGetValue(const std::string& bundleName, DownloadAssetFileSaveData& value) const;
    DownloadAssetFileSaveData& operator[](const std::string& bundleName);
    [[nodiscard]] std::vector<DownloadAssetFileSaveData> datas() const;
    [[nodiscard]] const std::vector<std::string>& keys() const { return _order; }
    // No record, or a record whose flag or file name differs.
    [[nodiscard]] bool IsNeedUpdate(const std::string& bundleName, const std::string& fileName,
                                    std::int32_t isNeedownload) const;
    void Update(const std::string& bundleName, const std::string& fileName, std::int32_t isNeedownload);

    // The stored form: pairs up to the shorter list; extra entries are dropped.
    void FromLists(const std::vector<std::string>& keys,
                   const std::vector<DownloadAssetFileSaveData>& values);

private:
    std::vector<std::string> _order;
    std::map<std::string, DownloadAssetFileSaveData> _map;
};

inline void EngineJsonWriteFields(::Engine::Json& json, const DownloadAssetVersions& record) {
    ::Engine::JsonDetail::WriteField(json, "_keys", record.keys());
    ::Engine::JsonDetail::WriteField(json, "_values", record.datas());
}
inline void EngineJsonReadFields(const ::Engine::Json& json, DownloadAssetVersions& record) {
    std::vector<std::string> keys;
    std::vector<DownloadAssetFileSaveData> values;
    ::Engine::JsonDetail::ReadField(json, "_keys", keys);
    ::Engine::JsonDetail::ReadField(json, "_values", values);
    record.FromLists(keys, values);
}
ENGINE_JSON_DETAIL_CONVERSIONS(DownloadAssetVersions)

// One catalogue's version save file.
struct DownloadAssetSaveData {
    static constexpr std::string_view FULL_TYPE_NAME =
        "Zelvin.Networking.DownloadAsset.DownloadAssetSaveData";

    std::string resourceVersion;
    DownloadAssetVersions versions;
    std::string csvFileName;
};
ENGINE_JSON_RECORD(DownloadAssetSaveData, resourceVersion, versions, csvFileName)

}  // namespace Zelvin::Networking::DownloadAsset
