// The downloaded bundle catalogues and the version save data that remembers them. The first byte
// picks the reader: 0-2 one of the three catalogue tables, 3 the version save file, whose record
// then meets a fixed catalogue in the version manager.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "Json/JsonUtility.h"
#include "net/assets/BundleCSV.h"
#include "net/assets/DTODownloadAssetContainers.h"
#include "net/assets/DownloadAssetSaveData.h"
#include "net/assets/DownloadAssetVersionManager.h"

namespace {

using namespace Zelvin::Networking::DownloadAsset;

// Every key the table lists is found under that key.
template <class Container>
void ReadCatalogue(const std::string& text) {
    auto csv = std::make_shared<BundleCSV<Container>>();
    try {
        csv->Parse(text);
    } catch (const std::exception&) {
        // A text that does not parse, or a row without its key: the callers turn both into a
        // catalogue error.
        return;
    }
    if (!csv->isReady()) return;
    for (const auto& key : csv->keys()) {
        const auto info = csv->FindBundleInfo(key);
        if (!info || !csv->IsExistsBundleInfo(key)) std::abort();
    }
    (void)csv->infos();
}

// The save record in memory, as the file controller would hand it over.
class MemorySave : public IDownloadAssetSaveDataController {
public:
    explicit MemorySave(std::string text) : _text(std::move(text)) {}
    DownloadAssetSaveData& data() override { return _data; }
    bool Load() override {
        auto read = Engine::JsonUtility::FromJson<DownloadAssetSaveData>(_text);
        if (!read) return false;
        _data = read.Value();
        return true;
    }
    Engine::Status Save() override {
        _text = Engine::JsonUtility::ToJson(_data);
        return Engine::Success();
    }
    Engine::Status Delete() override {
        _data = {};
        _text.clear();
        return Engine::Success();
    }

private:
    std::string _text;
    DownloadAssetSaveData _data;
};

// A manager that records each new catalogue, as the initial one does.
class RecordingVersionManager : public DownloadAssetVersionManager {
public:
    using DownloadAssetVersionManager::DownloadAssetVersionManager;
    Engine::Status UpdateCSVData(const std::string& version, const std::string& fileName) override {
        return RecordCSVData(version, fileName);
    }
};

void ReadVersions(const std::string& text) {
    RecordingVersionManager manager(std::make_unique<MemorySave>(text));
    // What was read writes and reads back to the same record.
    const std::string written = Engine::JsonUtility::ToJson(manager.data());
    auto back = Engine::JsonUtility::FromJson<DownloadAssetSaveData>(written);
    if (!back || Engine::JsonUtility::ToJson(back.Value()) != written) std::abort();

    (void)manager.CreateNotExistFileListInStorage();
    auto catalogue = std::make_shared<BundleCSV<DTOAssetBundleContainer>>();
    catalogue->Parse(
        "id,name,hash,bundleType,size\n"
        "1,root,fe808d2ff5994e73c7adedef9cd21b741a3283f8b08ced661ccabebd74ed615f,assetBundle,1006\n"
        "2,initial/fonts,bf01e3a78a6c4e9b6b83a93c5b8a96f47e6b0ff444f2fecb82b77e09c38f8e17,assetBundle,190\n");
    for (const auto& info : catalogue->infos()) {
        (void)manager.IsNeedDownloadBundle(info, CacheListing{});
        (void)manager.FindFileSaveData(info.name);
        (void)manager.FetchHashFromSaveData(info.name);
        (void)manager.UpdateBundleVersion(info);
    }
    (void)manager.UpdateNeedDownloadFlag(*catalogue);
    (void)manager.IsNeedDownloadCSV(manager.resourceVersion());
    (void)manager.UpdateCSVData("2", manager.data().csvFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0:
            ReadCatalogue<DTOAssetBundleContainer>(text);
            break;
        case 1:
            ReadCatalogue<DTODownloadAssetContainer>(text);
            break;
        case 2:
            ReadCatalogue<DTOMastarDataBundleContainer>(text);
            break;
        default:
            ReadVersions(text);
            break;
    }
    return 0;
}
