#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "media/CueSheetLoadParam.h"

namespace Zelvin::Game::Sound {

class CueSheet;

using OnLoadFinish = std::function<void()>;
using OnLoadError = std::function<void(const std::string&)>;

// The loaded cue sheets and the cue-to-sheet cache. Loads and preloads are routines; exactly one
// of `onFinish` and `onError` ends a load.
class ICueSheetController {
public:
    virtual ~ICueSheetController() = default;
    [[nodiscard]] virtual const std::string& pathRoot() const = 0;
    virtual void SetPathRoot(std::string root) = 0;
    // In the order the sheets were first asked for.
    [[nodiscard]] virtual std::vector<std::pair<std::string, std::shared_ptr<CueSheet>>> loadedCueSheets()
        const = 0;
    virtual Engine::Routine LoadAsync(std::string cuesheet, OnLoadFinish onFinish, OnLoadError onError) = 0;
    virtual Engine::Routine LoadAsync(std::string cuesheet, CueSheetLoadParam loadParam,
                                      OnLoadFinish onFinish, OnLoadError onError) = 0;
    [[nodiscard]] virtual std::optional<std::string> CueSheetName(const std::string& cue) = 0;
    virtual void ReleaseALL() = 0;
    using ReleaseCondition = std::function<bool(const std::string&, const CueSheet*)>;
    virtual void ReleaseIf(const ReleaseCondition& cond, bool removeCueSheetNameCache) = 0;
    virtual Engine::Routine PreLoad(OnLoadFinish onFinish, OnLoadError onError,
                                    std::vector<std::string> cuesheets) = 0;
    virtual Engine::Routine PreLoad(CueSheetLoadParam loadParam, OnLoadFinish onFinish, OnLoadError onError,
                                    std::vector<std::string> cuesheets) = 0;
};

}  // namespace Zelvin::Game::Sound
