/*
 * Declares a page that holds two lists, of which one is meant to be seen at a time, with the tabs,
 * locks and background around them. The current list type and quest type form its state:
 * ShowChapterList and ShowStageList write them, and the back handlers decide from them.
 */
#pragma once

#include <functional>
#include <memory>

#include "Core/Object.h"
#include "app/EnumList.h"
#include "model/Quest.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"
#include "scene/params/QuestParam.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Engine
namespace Components {
class TabButton;
}
namespace Other {
class BackgroundAutoScaler;
}

namespace Page::Quest {

class QuestChapterList;
class QuestStageList;

// The page "quest/chapter_and_stage_list": under the main, daily and event tabs, the chapters of
// a quest type and, once one is chosen, its stages on the same page.
class QuestChapterAndStageListScene
    : public Engine::WithRefs<QuestChapterAndStageListScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::QuestParam>>,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneOutAnimationFinishEventHandler {
public:
    // NONE holds only until the first list is shown, so the first ShowChapterList or ShowStageList
    // call never counts as a repeat.
    enum class ListType { NONE = 0, CHAPTER_LIST = 1, STAGE_LIST = 2 };
    using QuestType = Zelvin::Game::EnumList::QuestType;

    Engine::ObjectRef<::Page::Quest::QuestChapterList> _questChapterList;
    Engine::ObjectRef<::Page::Quest::QuestStageList> _questStageList;
    Engine::ObjectRef<Engine::Image> _backgroundImage;
    Engine::ObjectRef<Other::BackgroundAutoScaler> _backgroundScaler;
    // Shown behind the chapter list; the stage list loads its own image. Unlike the ObjectRef
    // fields, it is not listed in REFS.
    std::shared_ptr<Engine::Sprite> _backgroundDefaultSprite;
    Engine::ObjectRef<Components::TabButton> _mainQuestButton;
    Engine::ObjectRef<Components::TabButton> _dailyQuestButton;
    Engine::ObjectRef<Components::TabButton> _eventQuestButton;
    // Shown over the daily tab while the user's content is limited; ShowChapterList makes the same
    // check before opening the daily chapters.
    Engine::ObjectRef<Engine::GameObject> _dailyLock;
    Engine::ObjectRef<Engine::GameObject> _eventLock;
    ListType _currentListType = ListType::NONE;
    // Kept when moving to the stages, so going back reopens the chapters of the same type.
    QuestType _currentQuestType = QuestType::NONE;
    // Taken from the scene param; when true, back from the stages leaves the page instead of
    // showing the chapters.
    bool _isBackToEventTop = false;

    // This accessor has the same name as its class, which is why the types in this class are
    // written with the full ::Page::Quest path.
    [[nodiscard]] ::Page::Quest::QuestChapterList* QuestChapterList() const {
        return _questChapterList.Get();
    }
    [[nodiscard]] ::Page::Quest::QuestStageList* QuestStageList() const { return _questStageList.Get(); }

    using PrefabSceneRoot::Create;
    void Create(std::shared_ptr<SceneChangeParam::QuestParam> param) override;
    void Preparation(std::function<void()> callback);
    void CreateUi(std::shared_ptr<SceneChangeParam::QuestParam> param);
    // The callback runs after the first list is requested, either directly or after the quest
    // history arrives.
    void ShowInitialView(const std::shared_ptr<SceneChangeParam::QuestParam>& param,
                         std::function<void()> callback);
    void ShowChapterList(QuestType questType);
    // The questType drives the tabs and the state, while the quest supplies the stages and the
    // background name.
    void ShowStageList(QuestType questType, const Logic::Quest& quest);
    void OnSelectChapterItem(const Logic::Quest& quest);
    void OnClickFooterBackButton();
    void OnNativeBackButton();
    void OnOutAnimationFinish(const Zelvin::Game::SceneEventHandler::HandlerParam& param) override;

private:
    void SelectTabs(QuestType questType);
    void ShowBackground(const std::shared_ptr<Engine::Sprite>& sprite);

public:
    static constexpr auto REFS = Engine::Refs(
        &QuestChapterAndStageListScene::_questChapterList, &QuestChapterAndStageListScene::_questStageList,
        &QuestChapterAndStageListScene::_backgroundImage, &QuestChapterAndStageListScene::_backgroundScaler,
        &QuestChapterAndStageListScene::_mainQuestButton, &QuestChapterAndStageListScene::_dailyQuestButton,
        &QuestChapterAndStageListScene::_eventQuestButton, &QuestChapterAndStageListScene::_dailyLock,
        &QuestChapterAndStageListScene::_eventLock);
};

}  // namespace Page::Quest
