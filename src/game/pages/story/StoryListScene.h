/*
 * Declares the story list page as both a scene root and the scroller's data source, so the page
 * itself tells how many rows there are and fills them. The story kind decides which of the two row
 * lists is in use and whether the current id means a chapter or an event. The object references
 * are filled by the template builder, and the page tests the title, scroller and strip for null
 * before using them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOStoryEventMaster.h"
#include "model/Quest.h"
#include "model/User.h"
#include "pages/story/ChapterListItem.h"
#include "scene/SceneRoot.h"
#include "scene/params/StoryListParam.h"

namespace Engine {
class Text;
}
namespace Platform::Scroller {
class Scroller;
}
namespace Components::StoryListItem {
class StoryListItem;
}

namespace Page::StoryList {

class ChapterList;

// The page "story_list": the main story chapter by chapter over a strip of chapters (the
// tutorial's chapter last), or the episodes of one campaign event; an open episode opens the story
// page.
class StoryListScene
    : public Engine::WithRefs<StoryListScene,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::StoryListParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    using Param = SceneChangeParam::StoryListParam;
    using StoryListTypes = Param::StoryListTypes;
    using ChapterListItemData = ChapterListItem::ChapterListItemData;

    // An id of this list's own for the tutorial. Stages that carry it are built in code and skip
    // the unlock check.
    static constexpr int TUTORIAL_CHAPTER = 9999;
    static constexpr const char* MAIN_TITLE = "メインストーリー";
    static constexpr const char* CAMPAIGN_TITLE = "キャンペーンストーリー";
    static constexpr const char* EVENT_TITLE = "イベントストーリー";
    static constexpr const char* CHAPTER_TITLE_FORMAT = "第{0}章 {1}";
    static constexpr const char* CHAPTER_LABEL_FORMAT = "第{0}章";
    static constexpr const char* TUTORIAL_CHAPTER_TITLE = "第0章 チュートリアル";
    static constexpr const char* TUTORIAL_STORY_TITLE_FORMAT = "王子が大渋滞！{0}";

    Engine::ObjectRef<Engine::Text> _chapterTitleText;
    Engine::ObjectRef<Platform::Scroller::Scroller> _storyListScroller;
    Engine::ObjectRef<Components::StoryListItem::StoryListItem> _storyListItemPrefab;
    // Applies to each row alike; the template builder replaces the 80 with the real row height.
    float _storyListItemHeight = 80.0f;
    Engine::ObjectRef<ChapterList> _chapterList;

    StoryListTypes _storyListType = StoryListTypes::MAIN_STORY;
    // A main chapter's id, or the event's id for a campaign. If no entry has it, CreateUi picks
    // another.
    int _currentChapterId = 0;
    // Used by the main story; the tutorial's stages in it have just their chapter and stage ids
    // set.
    std::vector<Logic::Stage> _mainStoryList;
    std::vector<DTO::DTOStoryEventMaster> _campaignStoryList;
    // Empty until the campaign request is answered; an episode without an entry here counts as
    // locked.
    User::EventMemory _eventMemory;

    using PrefabSceneRoot<Param>::Create;
    void Create(std::shared_ptr<Param> param) override;
    void CreateUi();
    [[nodiscard]] std::vector<ChapterListItemData> CreateChaperList() const;
    [[nodiscard]] static ChapterListItemData CreateTutorialChaper();
    void CreateStoryList(int chapterId);
    void CreateTutorialStoryList();
    void ChangeChapter(const ChapterListItemData& entry);
    void OnClickChapterListItem(const ChapterListItemData& entry);
    void OnClickStoryListItem(int storyListItemId);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // The chapters the strip shows, as last built.
    [[nodiscard]] const std::vector<ChapterListItemData>& Chapters() const { return _chapters; }

protected:
    void OnDestroy() override;

private:
    // Whether the player has watched campaign episode `id` (the server's event progress).
    [[nodiscard]] bool IsCampaignEpisodeOpen(int id) const;
    void ShowEmpty();

    std::vector<ChapterListItemData> _chapters;
    // True once this page is the scroller's data source, so later reloads do not attach it again.
    bool _listAttached = false;

public:
    // Holds the four object references that the builder fills; ids, lists and flags are plain
    // state and stay out.
    static constexpr auto REFS =
        Engine::Refs(&StoryListScene::_chapterTitleText, &StoryListScene::_storyListScroller,
                     &StoryListScene::_storyListItemPrefab, &StoryListScene::_chapterList);
};

}  // namespace Page::StoryList
