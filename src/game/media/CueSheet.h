#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioLibrary.h"
#include "Core/Routine.h"
#include "media/CueSheetLoadParam.h"

namespace Zelvin::Game::Sound {

// One cue sheet: its ".acb" file and optional ".awb" companion, built in or downloaded.
class CueSheet {
public:
    using LoadParam = CueSheetLoadParam;
    using OnFinish = std::function<void(bool newLoaded)>;

    // The mode is the sound manager's at the moment the sheet is made.
    CueSheet(std::string sheetName, const std::string& pathRoot, bool isLocalData);

    // `onFinish(false)` when the library already held the sheet; true after a load attempt.
    // A load that finds another load of this sheet in flight waits for it and ends as not newly
    // loaded, so its caller never plays from a sheet still loading.
    static Engine::Routine LoadAsync(std::shared_ptr<CueSheet> sheet, bool loadFromMemory,
                                     bool loadAwbOnMemory, OnFinish onFinish);
    std::shared_ptr<Platform::Audio::RegisteredCueSheet> AddAsync(const std::string& sheetName,
                                                                  const std::string& acbFilePath,
                                                                  const std::string& awbFilePath,
                                                                  bool loadFromMemory, bool loadAwbOnMemory);
    // The downloads have ended: clears the flag and adds the sheet from the local files.
    std::shared_ptr<Platform::Audio::RegisteredCueSheet> OnDownloadDone(const std::string& acbPath,
                                                                        const std::string& awbPath,
                                                                        bool loadFromMemory,
                                                                        bool loadAwbOnMemory,
                                                                        bool& downloadFlag);
    void Detatch();

    [[nodiscard]] bool Has(const std::string& cue) const { return _cueInfos.contains(cue); }
    [[nodiscard]] std::vector<std::string> cueList() const;
    [[nodiscard]] const std::string& sheetName() const { return _sheetName; }
    [[nodiscard]] const std::string& acbFileFullName() const { return _acbFileFullName; }
    [[nodiscard]] const std::string& awbFileFullName() const { return _awbFileFullName; }

    bool isLoaded = false;
    bool isError = false;

private:
    std::string _sheetName;
    std::string _acbFileFullName;
    std::string _awbFileFullName;
    bool _isLocalData = true;
    std::map<std::string, Platform::Audio::CueInfo> _cueInfos;
    std::vector<std::uint8_t> _acbMemoryHandle;
    bool _loadInFlight = false;
};

}  // namespace Zelvin::Game::Sound
