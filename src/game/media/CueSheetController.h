#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "media/ICueSheetController.h"

namespace Zelvin::Game::Sound {

inline constexpr const char* LOAD_EMPTY_ERROR = "[CueSheetController.LoadAsync]cueSheet is Empty";
inline constexpr const char* LOAD_FAIL_ERROR = "[CueSheetController.LoadAsync]Fail to Load Cuesheet: ";
inline constexpr const char* PRELOAD_FAIL_ERROR = "[CueSheetController.PreLoad]Fail to PreLoad cuesheet : ";

// The middleware back end's sheets: loaded by name, cues mapped to the sheet that holds them.
class CueSheetController final : public ICueSheetController {
public:
    // `isLocalMode` is the sound manager's mode; sheets made later take it.
    CueSheetController(std::string pathRoot, std::function<bool()> isLocalMode);

    [[nodiscard]] const std::string& pathRoot() const override { return _pathRoot; }
    void SetPathRoot(std::string root) override { _pathRoot = std::move(root); }
    [[nodiscard]] std::vector<std::pair<std::string, std::shared_ptr<CueSheet>>> loadedCueSheets()
        const override {
        return _loadedCueSheets;
    }
    Engine::Routine LoadAsync(std::string cuesheet, OnLoadFinish onFinish, OnLoadError onError) override;
    Engine::Routine LoadAsync(std::string cuesheet, CueSheetLoadParam loadParam, OnLoadFinish onFinish,
                              OnLoadError onError) override;
    [[nodiscard]] std::optional<std::string> CueSheetName(const std::string& cue) override;
    void ReleaseALL() override;
    void ReleaseIf(const ReleaseCondition& cond, bool removeCueSheetNameCache) override;
    // A failed sheet reports its text to `onError`; the preload still ends with `onFinish`, so a
    // page waiting for it goes on without that sound.
    Engine::Routine PreLoad(OnLoadFinish onFinish, OnLoadError onError,
                            std::vector<std::string> cuesheets) override;
    Engine::Routine PreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish, OnLoadError onError,
                            std::vector<std::string> cuesheets) override;

    std::shared_ptr<CueSheet> AddNewCueSheetIfNotExist(const std::string& cuesheet);
    std::optional<std::string> AddToCueSheetNameCache(const std::string& cue, bool forceReplace);
    void ClearCueSheetNameCache(const std::string& sheetName);

private:
    static Engine::Routine LoadRoutine(CueSheetController* self, std::weak_ptr<bool> alive,
                                       std::string cuesheet, CueSheetLoadParam loadParam,
                                       OnLoadFinish onFinish, OnLoadError onError);
    static Engine::Routine PreLoadRoutine(CueSheetController* self, std::weak_ptr<bool> alive,
                                          CueSheetLoadParam loadParam, OnLoadFinish onFinish,
                                          OnLoadError onError, std::vector<std::string> cuesheets);

    std::string _pathRoot;
    std::function<bool()> _isLocalMode;
    std::map<std::string, std::string> _cueSheetNameCache;
    std::vector<std::pair<std::string, std::shared_ptr<CueSheet>>> _loadedCueSheets;
    // Routines outliving the controller (it is replaced at every start-up) see it is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Zelvin::Game::Sound
