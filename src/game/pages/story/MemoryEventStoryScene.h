#pragma once

#include <memory>
#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "masterdata/records/DTOEventMaster.h"
#include "scene/SceneRoot.h"
#include "scene/params/MemoryStoryParam.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Page::MemoryTopScene {

class MemoryEventStoryList;

// The page "memory_top/event_story": the started events of one category (story or campaign),
// ended ones included, as banners; a tap opens the event's story map or campaign list.
class MemoryEventStoryScene
    : public Engine::WithRefs<MemoryEventStoryScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::MemoryStoryParam>> {
public:
    using Param = SceneChangeParam::MemoryStoryParam;

    static constexpr const char* EVENT_TITLE = "イベントストーリー";
    static constexpr const char* CAMPAIGN_TITLE = "キャンペーンストーリー";
    static constexpr const char* NO_DATA_FORMAT = "{0}が解放されていません";
    static constexpr int STORY_EVENT_TYPE = 1;
    static constexpr int CAMPAIGN_EVENT_TYPE = 2;

    Engine::ObjectRef<MemoryEventStoryList> _memoryEventStoryList;
    Engine::ObjectRef<Engine::GameObject> _noDataMessage;
    Engine::ObjectRef<Engine::Text> _noDataMessageText;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void CreateUi(const Param& param);
    void OnSelectItem(const DTO::DTOEventMaster& event);

protected:
    void OnDestroy() override;

public:
    static constexpr auto REFS =
        Engine::Refs(&MemoryEventStoryScene::_memoryEventStoryList, &MemoryEventStoryScene::_noDataMessage,
                     &MemoryEventStoryScene::_noDataMessageText);
};

}  // namespace Page::MemoryTopScene
