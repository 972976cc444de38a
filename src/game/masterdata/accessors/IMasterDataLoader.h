#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Assets/TextAsset.h"
#include "masterdata/tables/IMasterDataContainer.h"

namespace Zelvin::MasterData {

// Finds a table file by its path below the master folder and fills a new table from it.
class IMasterDataLoader {
public:
    virtual ~IMasterDataLoader() = default;

    virtual const std::string& bundleName() const = 0;
    virtual void SetBundleName(std::string value) = 0;
    virtual const std::string& bundlePath() const = 0;
    virtual void SetBundlePath(std::string value) = 0;

    // The file of the table at `path` ("battle/event/raid/3", no extension), or none when it
    // cannot be reached now.
    virtual std::shared_ptr<const Engine::TextAsset> ReadTable(std::string_view path) = 0;

    // A new table filled from the file at `path`, or none when the file cannot be reached. A parse
    // error or a repeated key reaches the caller and the half-filled table is dropped.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        std::shared_ptr<const Engine::TextAsset> file = ReadTable(path);
        if (!file) return nullptr;
        auto table = std::make_shared<T>();
        static_cast<IMasterDataContainer&>(*table).Initialize(file->Bytes());
        return table;
    }
};

// The two text properties every loader keeps.
class MasterDataLoaderBase : public IMasterDataLoader {
public:
    const std::string& bundleName() const override { return _bundleName; }
    void SetBundleName(std::string value) override { _bundleName = std::move(value); }
    const std::string& bundlePath() const override { return _bundlePath; }
    void SetBundlePath(std::string value) override { _bundlePath = std::move(value); }

protected:
    MasterDataLoaderBase() = default;
    MasterDataLoaderBase(std::string bundleName, std::string bundlePath)
        : _bundleName(std::move(bundleName)), _bundlePath(std::move(bundlePath)) {}

private:
    std::string _bundleName;
    std::string _bundlePath;
};

}  // namespace Zelvin::MasterData
