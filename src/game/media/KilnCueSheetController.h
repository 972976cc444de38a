/*
 * Answers which sheet a cue belongs to from a name map that loading fills and releasing empties.
 * Its own state is the path root and that map: the root is read while loading, the map by lookups
 * and releases.
 */
#pragma once

#include <map>
#include <string>

#include "media/ICueSheetController.h"

namespace Zelvin::Game::Sound {

// The engine audio twin: a sheet is a folder of built-in clips; it keeps no sheet objects.
class KilnCueSheetController final : public ICueSheetController {
public:
    explicit KilnCueSheetController(std::string pathRoot) : _pathRoot(std::move(pathRoot)) {}

    [[nodiscard]] const std::string& pathRoot() const override { return _pathRoot; }
    // Takes effect from the next load; names already in the map stay.
    void SetPathRoot(std::string root) override { _pathRoot = std::move(root); }
    [[nodiscard]] std::vector<std::pair<std::string, std::shared_ptr<CueSheet>>> loadedCueSheets()
        const override {
        return {};
    }
    Engine::Routine LoadAsync(std::string cuesheet, OnLoadFinish onFinish, OnLoadError onError) override;
    Engine::Routine LoadAsync(std::string cuesheet, CueSheetLoadParam loadParam, OnLoadFinish onFinish,
                              OnLoadError onError) override;
    [[nodiscard]] std::optional<std::string> CueSheetName(const std::string& cue) override;
    void ReleaseALL() override { _cueSheetNameCache.clear(); }
    void ReleaseIf(const ReleaseCondition& cond, bool removeCueSheetNameCache) override;
    Engine::Routine PreLoad(OnLoadFinish onFinish, OnLoadError onError,
                            std::vector<std::string> cuesheets) override;
    Engine::Routine PreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish, OnLoadError onError,
                            std::vector<std::string> cuesheets) override;
    // An empty name clears the whole map, any other only the cues of that sheet.
    void ClearCueSheetNameCache(const std::string& sheetName);

private:
    void Load(const std::string& cuesheet);
    static Engine::Routine Finish(OnLoadFinish onFinish);

    std::string _pathRoot;
    // Cue name to sheet name; a cue has one entry, so loading it again from another sheet replaces
    // the first.
    std::map<std::string, std::string> _cueSheetNameCache;
};

}  // namespace Zelvin::Game::Sound
