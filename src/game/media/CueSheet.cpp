/*
 * Loads a cue sheet into the audio library and keeps its cue list. LoadAsync runs one load at a
 * time per sheet: it gets the files, either from the built-in path or through the asset delivery,
 * registers them with AddAsync, waits for the library and then records the result in isLoaded or
 * isError. Detatch undoes a load. The in-flight flag ties concurrent callers together, and the
 * memory buffer holds the ".acb" bytes for sheets registered from memory.
 */
#include "media/CueSheet.h"

#include <fstream>
#include <iterator>

#include "media/ISoundAssetDelivery.h"

namespace Zelvin::Game::Sound {

using Platform::Audio::AudioLibrary;
using Platform::Audio::LoaderStatus;

namespace {

// An empty root must not leave a leading slash: root "" and "bgm.acb" give "bgm.acb", while root
// "snd" gives "snd/bgm.acb".
std::string Join(const std::string& root, const std::string& name) {
    return root.empty() ? name : root + "/" + name;
}

}  // namespace

// The paths are built from the member, as the parameter has been moved from by then. This relies
// on `_sheetName` being declared before both path members.
CueSheet::CueSheet(std::string sheetName, const std::string& pathRoot, bool isLocalData)
    : _sheetName(std::move(sheetName)),
      _acbFileFullName(Join(pathRoot, _sheetName + ".acb")),
      _awbFileFullName(Join(pathRoot, _sheetName + ".awb")),
      _isLocalData(isLocalData) {}

// Names come out sorted, since the cues are kept in a map, not in the order of the sheet. Empty
// until a load has completed and again after Detatch.
std::vector<std::string> CueSheet::cueList() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : _cueInfos)
        out.push_back(name);
    return out;
}

std::shared_ptr<Platform::Audio::RegisteredCueSheet> CueSheet::AddAsync(const std::string& sheetName,
                                                                        const std::string& acbFilePath,
                                                                        const std::string& awbFilePath,
                                                                        bool loadFromMemory,
                                                                        bool loadAwbOnMemory) {
    // Only the ".acb" can be read into memory here; the ".awb" is passed as a path in both cases.
    // The bytes go into a member, so they outlive this call while the library loads
    // asynchronously.
    if (!loadFromMemory)
        return AudioLibrary::AddCueSheetAsync(sheetName, acbFilePath, awbFilePath, loadAwbOnMemory);
    std::ifstream in(acbFilePath, std::ios::binary);
    _acbMemoryHandle.assign(std::istreambuf_iterator<char>(in), {});
    return AudioLibrary::AddCueSheetFromMemoryAsync(sheetName, _acbMemoryHandle, awbFilePath,
                                                    loadAwbOnMemory);
}

Engine::Routine CueSheet::LoadAsync(std::shared_ptr<CueSheet> sheet, bool loadFromMemory,
                                    bool loadAwbOnMemory, OnFinish onFinish) {
    // The second caller gets false even if the load it waited for failed, so it has to look at
    // isLoaded or isError for the outcome.
    if (sheet->_loadInFlight) {
        Engine::WaitWhile other{[sheet] { return sheet->_loadInFlight; }};
        co_await other;
        if (onFinish) onFinish(false);
        co_return;
    }
    if (AudioLibrary::GetCueSheet(sheet->_sheetName)) {
        if (onFinish) onFinish(false);
        co_return;
    }
    sheet->_loadInFlight = true;
    // Clears the flag also when the routine is stopped at one of its waits; otherwise later
    // callers would wait for ever. The raw pointer holds because the `sheet` parameter outlives
    // this local.
    struct InFlight {
        CueSheet* s;
        ~InFlight() { s->_loadInFlight = false; }
    } inFlight{sheet.get()};
    sheet->isLoaded = false;
    sheet->isError = false;

    std::shared_ptr<Platform::Audio::RegisteredCueSheet> added;
    if (sheet->_isLocalData) {
        added = sheet->AddAsync(sheet->_sheetName, sheet->_acbFileFullName, sheet->_awbFileFullName,
                                loadFromMemory, loadAwbOnMemory);
    } else {
        auto* delivery = ISoundAssetDelivery::Current();
        // Shared with the callbacks: they may come after this routine was stopped.
        struct Download {
            bool running = true;
            bool failed = false;
            std::string acbPath;
            std::string awbPath;
        };
        // The callbacks get only weak references, so once the routine and its wait are gone, a
        // late answer finds nothing and does nothing.
        auto download = std::make_shared<Download>();
        if (!delivery) {
            download->running = false;
            download->failed = true;
        } else {
            std::string awbName = sheet->_awbFileFullName;
            // Asked before the download starts, because it decides whether the ".acb" alone ends
            // the wait or the companion has to follow.
            bool listsAwb = delivery->FindDownloadAssetInfo(awbName);
            std::weak_ptr<Download> weak = download;
            delivery->DownloadBundle(
                sheet->_acbFileFullName,
                [weak, delivery, awbName, listsAwb](const std::string& acbPath) {
                    auto d = weak.lock();
                    if (!d) return;
                    d->acbPath = acbPath;
                    // `running` is cleared only when nothing more is to come. With a listed
                    // companion it stays true across both downloads, which run one after the
                    // other.
                    if (!listsAwb) {
                        d->running = false;
                        return;
                    }
                    // A listed companion that cannot be had fails the sheet: its streamed cues
                    // would be silent.
                    delivery->DownloadBundle(
                        awbName,
                        [weak](const std::string& awbPath) {
                            if (auto d = weak.lock()) {
                                d->awbPath = awbPath;
                                d->running = false;
                            }
                        },
                        [weak](const std::string&) {
                            if (auto d = weak.lock()) {
                                d->failed = true;
                                d->running = false;
                            }
                        });
                },
                [weak](const std::string&) {
                    if (auto d = weak.lock()) {
                        d->failed = true;
                        d->running = false;
                    }
                });
            // From here on awbFileFullName() answers empty for a sheet without a companion, also
            // after the load.
            if (!listsAwb) sheet->_awbFileFullName.clear();
        }
        Engine::WaitWhile downloading{[download] { return download->running; }};
        co_await downloading;
        if (download->failed) {
            sheet->isError = true;
        } else {
            // The paths come from the delivery, not from the sheet's own names, which serve only
            // as request names in this mode. The ".awb" path is empty when no companion is listed.
            added = sheet->OnDownloadDone(download->acbPath, download->awbPath, loadFromMemory,
                                          loadAwbOnMemory, download->running);
        }
    }
    // Named, not a temporary: GCC 12 destroys a temporary awaited inside a condition twice.
    Engine::WaitWhile loading{[added] { return added && added->IsLoading(); }};
    // A failed download leaves `added` null: the wait ends at once and the failure branch below
    // cleans up.
    co_await loading;
    if (added && added->loaderStatus() == LoaderStatus::Complete) {
        // Emptied first because emplace keeps an existing entry, so a reload would otherwise hold
        // on to old cue data. For a name listed twice, the first entry stays.
        sheet->_cueInfos.clear();
        for (auto& info : added->GetCueInfoList())
            sheet->_cueInfos.emplace(info.name, info);
        sheet->isLoaded = true;
    } else {
        // Takes the failed entry out of the library; if it stayed, the check at the start could
        // take it for a loaded sheet on the next try.
        AudioLibrary::RemoveCueSheet(sheet->_sheetName);
        sheet->_acbMemoryHandle.clear();
        sheet->isError = true;
    }
    // Cleared before the callback, not just by the guard, so that onFinish already sees the load
    // as ended. It gets true after a failure too: the argument says that a load was attempted, not
    // that it succeeded.
    sheet->_loadInFlight = false;
    if (onFinish) onFinish(true);
}

std::shared_ptr<Platform::Audio::RegisteredCueSheet> CueSheet::OnDownloadDone(const std::string& acbPath,
                                                                              const std::string& awbPath,
                                                                              bool loadFromMemory,
                                                                              bool loadAwbOnMemory,
                                                                              bool& downloadFlag) {
    downloadFlag = false;
    return AddAsync(_sheetName, acbPath, awbPath, loadFromMemory, loadAwbOnMemory);
}

// The library lets go of the sheet before its bytes are released, and the order should stay so for
// sheets registered from memory.
void CueSheet::Detatch() {
    isLoaded = false;
    AudioLibrary::RemoveCueSheet(_sheetName);
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<std::uint8_t>().swap(_acbMemoryHandle);
    _cueInfos.clear();
}

}  // namespace Zelvin::Game::Sound
