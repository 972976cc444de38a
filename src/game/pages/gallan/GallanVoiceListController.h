#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/IScrollerDataSource.h"
#include "app/Slot.h"
#include "scene/SceneRoot.h"
#include "scene/params/GallanParam.h"
#include "ui/gallan/GallanMemoryListItem.h"

namespace Engine {
class Text;
}
namespace Platform::Scroller {
class Scroller;
}
namespace Components::StoryListItem {
class VoiceListItem;
}
namespace Zelvin::Game::Sound {
class IAudioCtrl;
}
class ButtonBase;

namespace Page::Gallan {

// The page "gallan_voice_list": the released voices of one character, played in place; the
// voice playing carries a mark until it ends.
class GallanVoiceListController
    : public Engine::WithRefs<GallanVoiceListController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::GallanParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    using Param = SceneChangeParam::GallanParam;
    using Audio = std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl>;
    // Plays cue `cue` of sheet `sheet` (preloading it) and hands over its control, or none when
    // it cannot start. The sound manager unless a test installs its own.
    using VoicePlayer =
        ::Slot<void(const std::string& sheet, const std::string& cue, std::function<void(Audio)> started)>;
    static VoicePlayer& Player();

    enum class ListType { ALL = 0, UNLOCK = 1, LOCK = 2 };

    static constexpr float HEADING_SIZE = 54.0f;
    static constexpr float ROW_SIZE = 84.0f;
    static constexpr const char* ALL_TEXT = "全ボイス";
    static constexpr const char* CONDITION_SUFFIX = "で解放できます";

    Engine::ObjectRef<Engine::Text> _buttonText;
    Engine::ObjectRef<ButtonBase> _toggleButton;
    ListType _listType = ListType::ALL;
    // Rows are shared with the shown list, so a filter keeps their marks.
    std::vector<std::shared_ptr<GallanMemoryListItem>> _itemDataList;
    std::vector<std::shared_ptr<GallanMemoryListItem>> _renderDataList;
    int _charaId = 0;
    int _listeningId = 0;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<Components::StoryListItem::VoiceListItem> voiceCellViewPrefab;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void SetVoice();
    void OnClickItem(int voiceId);
    void ToggleList();
    void ResetList();

    int GetNumberOfCells(Platform::Scroller::Scroller& list) override;
    float GetCellViewSize(Platform::Scroller::Scroller& list, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& list, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS =
        Engine::Refs(&GallanVoiceListController::_buttonText, &GallanVoiceListController::_toggleButton,
                     &GallanVoiceListController::scroller, &GallanVoiceListController::voiceCellViewPrefab);

protected:
    void Update() override;

private:
    void Play(int voiceId, const std::string& sheet, const std::string& cue);
    void Unmark(int voiceId);
    void ReportView(int voiceId);
    [[nodiscard]] GallanMemoryListItem* Row(int voiceId) const;

    // Voices started, each watched until it ends.
    std::vector<std::pair<int, Audio>> _playing;
    std::set<int> _viewing;
};

}  // namespace Page::Gallan
