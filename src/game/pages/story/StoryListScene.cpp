/*
 * Runs the story list page: it settles on a story kind and a chapter or event, fills the chapter
 * strip and the episode rows, and opens the story page for a tapped episode. Create leads to
 * CreateUi, for a campaign not before the server's progress has come in, because the row locks
 * read it. CreateUi builds the chapters, picks the current one and passes it to ChangeChapter,
 * which rebuilds the row list and reloads the scroller. The scroller reads that list back through
 * GetNumberOfCells and GetCellView, so the list must be complete before a reload.
 */
#include "pages/story/StoryListScene.h"

#include <algorithm>
#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "Text/Strings.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/EventMasterMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/QuestMainChapterMasterAccessor.h"
#include "masterdata/accessors/StoryEventMasterMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "model/LocalData.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/EventProgress.h"
#include "pages/story/ChapterList.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/StoryParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"
#include "ui/story/StoryListItem.h"

namespace Page::StoryList {

namespace {

using Zelvin::Game::MasterDataAccessor;
using QuestType = Zelvin::Game::EnumList::QuestType;
using StageType = Zelvin::Game::EnumList::StageType;
using StoryParam = SceneChangeParam::StoryParam;

// Fills {0} first and {1} second, so a "{0}" inside the second text is left as it is. The chapter
// title format with "3" and "X" gives "第3章 X"; without a second text a {1} becomes empty.
std::string Fill(std::string_view format, const std::string& first, const std::string& second = {}) {
    return Engine::Strings::Replace(Engine::Strings::Replace(format, "{0}", first), "{1}", second);
}

// Without a loaded user the answer is false, so chapters then count as locked.
bool IsUnlockChapter(int chapterId) {
    return LocalData::User && LocalData::User->IsUnlockChapter(chapterId, QuestType::MAIN);
}

// Same rule as for chapters: no user means locked. Tutorial stages must not be asked about here;
// the callers sort them out first.
bool IsUnlockStage(int stageId) {
    return LocalData::User && LocalData::User->IsUnlockStage(stageId, QuestType::MAIN);
}

}  // namespace

void StoryListScene::Create(std::shared_ptr<Param> param) {
    // Loading counts as unfinished until CreateUi has run, which for a campaign is after the
    // server's answer.
    setIsLoadingFinish(false);
    // Without a parameter the page keeps its defaults, the main story and chapter 0.
    if (param) {
        _storyListType = param->storyListType;
        _currentChapterId = param->initialChapterId;
    }
    if (_storyListType == StoryListTypes::CAMPAIGN_STORY) {
        auto created = AppliAPIManager::CreateRequest<API::Memory::EventProgress>();
        if (!created.Ok()) {
            Engine::Debug::LogError("[StoryListScene] memory/story/eventProgress: no session");
        } else {
            auto request = created.Value();
            // For a campaign the current chapter id holds the event id, so that is what the
            // request sends.
            request->SetData(API::Memory::EventProgressPost{_currentChapterId});
            // The answer can arrive after the page is gone, so the callback holds a reference it
            // can test instead of the raw pointer.
            Engine::ObjectRef<StoryListScene> self(this);
            // Not merged into the player: the progress is only this list's.
            request->Send(
                [self](const API::Memory::MemoryGetResponse& response) {
                    auto* page = self.Get();
                    if (!page) return;
                    // Reset first, so that an answer without event memory leaves no earlier
                    // progress behind and the episodes show as locked.
                    page->_eventMemory = {};
                    if (response.User && response.User->Event && response.User->Event->Memory)
                        page->_eventMemory = *response.User->Event->Memory;
                    // The rows read their locks from _eventMemory while they are being filled, so
                    // the page is built only once that is set.
                    page->CreateUi();
                },
                {});
        }
    } else {
        CreateUi();
    }
    // Started without waiting for the campaign answer, so the music does not depend on the
    // request.
    Zelvin::Game::AppliSoundManager::PlayOutGameMusicWith({Zelvin::Game::Sound::CueSheetNames::OUTGAME}, {});
}

void StoryListScene::OnDestroy() {
    if (_chapterList) _chapterList->onClickItem.RemoveAllListeners();
}

// Ends on one of two paths, an empty list or a chosen chapter, and both report that loading is
// finished.
void StoryListScene::CreateUi() {
    const char* title = _storyListType == StoryListTypes::MAIN_STORY       ? MAIN_TITLE
                        : _storyListType == StoryListTypes::CAMPAIGN_STORY ? CAMPAIGN_TITLE
                                                                           : EVENT_TITLE;
    const int tips = _storyListType == StoryListTypes::MAIN_STORY
                         ? static_cast<int>(Zelvin::Game::EnumList::TipsPageType::MainStory)
                         : Components::Header::TIPS_NONE;
    AC::CreateHeader();
    // The callback takes its own copies of the title and the tips number and not the page, so it
    // may run later, whenever the header is ready.
    Bars::WhenHeaderReady([title = std::string(title), tips](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
        header.SetTitle(title, tips);
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });

    _chapters = CreateChaperList();
    const auto has = [this](int id) {
        return std::any_of(_chapters.begin(), _chapters.end(), [id](const auto& c) { return c.id == id; });
    };
    // An id that was asked for is kept if it is in the list, even when that chapter is locked.
    // Otherwise the first unlocked entry wins, and since main chapters run from high to low that
    // is the newest open one: with 3, 2, 1 listed and 1 and 2 open, it is 2.
    if (!has(_currentChapterId)) {
        for (const auto& entry : _chapters) {
            if (IsUnlockChapter(entry.id)) {
                _currentChapterId = entry.id;
                break;
            }
        }
    }
    if (_chapterList) {
        // Clearing first keeps a single listener on the strip if the page is built again.
        _chapterList->onClickItem.RemoveAllListeners();
        Engine::ObjectRef<StoryListScene> self(this);
        _chapterList->onClickItem.AddListener([self](const ChapterListItemData& entry) {
            if (auto* page = self.Get()) page->OnClickChapterListItem(entry);
        });
    }
    const auto current = std::find_if(_chapters.begin(), _chapters.end(),
                                      [this](const auto& c) { return c.id == _currentChapterId; });
    if (current == _chapters.end()) {
        // No chapter to show (none open and none asked for, no chapters, or an event without its
        // row): the first entry stands in; with none the list stays empty.
        if (_chapters.empty()) {
            if (_chapterList) _chapterList->SetData({}, _currentChapterId);
            ShowEmpty();
            setIsLoadingFinish(true);
            return;
        }
        _currentChapterId = _chapters.front().id;
    }
    if (_chapterList) _chapterList->SetData(_chapters, _currentChapterId);
    // This search cannot fail: the id was either found above or just taken from the first entry.
    // The entry is copied, so ChangeChapter does not work on a reference into _chapters.
    const ChapterListItemData entry = *std::find_if(
        _chapters.begin(), _chapters.end(), [this](const auto& c) { return c.id == _currentChapterId; });
    ChangeChapter(entry);
    setIsLoadingFinish(true);
}

// Builds the strip's entries afresh from master data. An empty result is allowed and makes
// CreateUi show the empty page.
std::vector<StoryListScene::ChapterListItemData> StoryListScene::CreateChaperList() const {
    std::vector<ChapterListItemData> entries;
    switch (_storyListType) {
        case StoryListTypes::MAIN_STORY: {
            auto rows = MasterDataAccessor::questMainChapter->All();
            // Sorted before the tutorial is added, because its id 9999 would otherwise put it
            // ahead of lower chapter ids and not at the end.
            std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id > b.id; });
            for (const auto& row : rows) {
                const std::string id = std::to_string(row.id);
                entries.push_back({row.id, Fill(CHAPTER_LABEL_FORMAT, id),
                                   Fill(CHAPTER_TITLE_FORMAT, id, row.title), !IsUnlockChapter(row.id)});
            }
            entries.push_back(CreateTutorialChaper());
            break;
        }
        case StoryListTypes::CAMPAIGN_STORY: {
            // A campaign has a single entry, the event itself, looked up by the id that Create was
            // given. A record with id 0 means that no row was found.
            const auto& event = MasterDataAccessor::eventMaster->Find(_currentChapterId);
            if (event.id == 0) break;
            const auto startAt = Engine::DateTime::TryParse(event.startAt);
            // A start time that cannot be read counts as not started, and so does the exact moment
            // of the start. The resulting lock does not keep CreateUi from showing the event.
            const bool started = startAt && Zelvin::Game::GameDateTime::Now() > *startAt;
            entries.push_back({event.id, "", event.name, !started});
            break;
        }
        case StoryListTypes::EVENT_STORY:
            break;
    }
    return entries;
}

// Made without master data and never locked; its label comes out as "第0章".
StoryListScene::ChapterListItemData StoryListScene::CreateTutorialChaper() {
    return {TUTORIAL_CHAPTER, Fill(CHAPTER_LABEL_FORMAT, "0"), TUTORIAL_CHAPTER_TITLE, false};
}

// Both lists are cleared whatever the kind, so rows of an earlier chapter cannot remain. Callers
// must reload the scroller afterwards.
void StoryListScene::CreateStoryList(int chapterId) {
    _mainStoryList.clear();
    _campaignStoryList.clear();
    if (_storyListType == StoryListTypes::CAMPAIGN_STORY) {
        _campaignStoryList = MasterDataAccessor::storyEventMaster->All(chapterId);
        return;
    }
    if (_storyListType != StoryListTypes::MAIN_STORY) return;
    if (chapterId == TUTORIAL_CHAPTER) {
        CreateTutorialStoryList();
        return;
    }
    Logic::Quest quest;
    quest.chapterId = chapterId;
    quest.questType = QuestType::MAIN;
    // Stages of other types are left out. The rest are sorted by rising id, the opposite of the
    // chapters in the strip.
    for (auto stage : quest.Stages())
        if (stage.Type() == StageType::STORY) _mainStoryList.push_back(stage);
    std::sort(_mainStoryList.begin(), _mainStoryList.end(),
              [](const auto& a, const auto& b) { return a.stageId < b.stageId; });
}

void StoryListScene::CreateTutorialStoryList() {
    using Csv = Zelvin::Game::EnumList::TutorialStoryCsv;
    _mainStoryList.clear();
    for (const Csv csv : {Csv::STORY_1, Csv::STORY_2, Csv::STORY_3, Csv::STORY_4}) {
        // Just the two ids are set. The chapter id marks the stage as the tutorial's, and code
        // that reads Master() or the story number must test for it first, as GetCellView and
        // OnClickStoryListItem do.
        Logic::Stage stage;
        stage.chapterId = TUTORIAL_CHAPTER;
        stage.stageId = static_cast<int>(csv);
        _mainStoryList.push_back(stage);
    }
}

// Does not look at the lock; OnClickChapterListItem does that before it calls here, while CreateUi
// may pass a locked entry on purpose.
void StoryListScene::ChangeChapter(const ChapterListItemData& entry) {
    _currentChapterId = entry.id;
    if (_chapterTitleText) _chapterTitleText->SetText(entry.title);
    CreateStoryList(entry.id);
    if (!_storyListScroller) return;
    // The data source is attached once, and not before the first rows exist. ShowEmpty shares the
    // flag, so whichever runs first does it.
    if (!_listAttached) {
        _storyListScroller->SetDataSource(this);
        _listAttached = true;
    }
    // The scroll position of the previous chapter means nothing for the new rows, so it is reset.
    _storyListScroller->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);
}

// Still attaches the data source and reloads, so that the scroller learns of the zero rows.
void StoryListScene::ShowEmpty() {
    _mainStoryList.clear();
    _campaignStoryList.clear();
    if (_chapterTitleText) _chapterTitleText->SetText("");
    if (!_storyListScroller) return;
    if (!_listAttached) {
        _storyListScroller->SetDataSource(this);
        _listAttached = true;
    }
    _storyListScroller->ReloadData();
}

void StoryListScene::OnClickChapterListItem(const ChapterListItemData& entry) {
    // A tap on the chapter already shown is ignored, which also keeps the scroll position.
    if (entry.id == _currentChapterId) return;
    if (!entry.isLocked) {
        ChangeChapter(entry);
        return;
    }
    if (_storyListType == StoryListTypes::MAIN_STORY) AC::ShowLockedChapterPopup(entry.id);
}

// An episode is open when the progress has an entry with its id. A missing list means closed, and
// null entries are skipped.
bool StoryListScene::IsCampaignEpisodeOpen(int id) const {
    const auto& stories = _eventMemory.Story;
    if (!stories) return false;
    return std::any_of(stories->begin(), stories->end(),
                       [id](const auto& row) { return row && row->masterId == id; });
}

// The lock is tested again here, so a locked row opens nothing, whatever the row itself does with
// the tap.
void StoryListScene::OnClickStoryListItem(int storyListItemId) {
    auto* scenes = AppliSceneManager::Instance();
    if (!scenes) return;
    if (_storyListType == StoryListTypes::CAMPAIGN_STORY) {
        if (!IsCampaignEpisodeOpen(storyListItemId)) return;
        auto param = std::make_shared<StoryParam>();
        param->type = StoryParam::Type::EVENT;
        param->storyId = storyListItemId;
        param->eventId = _currentChapterId;
        param->fromScene = StoryParam::FromScene::MEMORY_EVENT_STORY;
        param->alreadyRead = false;
        scenes->ChangePrefabScene("story", param);
        return;
    }
    if (_storyListType != StoryListTypes::MAIN_STORY) return;
    // The row passes just a stage id, so the stage is looked up in the list now shown; an id that
    // is not in it is ignored.
    auto found = std::find_if(_mainStoryList.begin(), _mainStoryList.end(),
                              [storyListItemId](const auto& s) { return s.stageId == storyListItemId; });
    if (found == _mainStoryList.end()) return;
    const bool tutorial = found->chapterId == TUTORIAL_CHAPTER;
    if (!tutorial && !IsUnlockStage(storyListItemId)) return;
    auto param = std::make_shared<StoryParam>();
    // The story page gets chapter 0 for the tutorial, as 9999 has a meaning only inside this list.
    param->chapterId = tutorial ? 0 : found->Master().chapterId;
    param->stageId = found->stageId;
    param->storyId = storyListItemId;
    param->type = tutorial ? StoryParam::Type::TUTORIAL : StoryParam::Type::Main;
    param->fromScene = StoryParam::FromScene::STORY_LIST;
    scenes->ChangePrefabScene("story", param);
}

int StoryListScene::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_storyListType == StoryListTypes::CAMPAIGN_STORY ? _campaignStoryList.size()
                                                                             : _mainStoryList.size());
}

float StoryListScene::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _storyListItemHeight;
}

Platform::Scroller::CellView* StoryListScene::GetCellView(Platform::Scroller::Scroller& scroller,
                                                          int dataIndex, int) {
    auto* row = dynamic_cast<Components::StoryListItem::StoryListItem*>(
        scroller.GetCellView(_storyListItemPrefab.Get()));
    // A bad index returns the row unfilled, and a cell of another type comes back as null.
    if (!row || dataIndex < 0 || dataIndex >= GetNumberOfCells(scroller)) return row;
    if (_storyListType == StoryListTypes::CAMPAIGN_STORY) {
        const auto& episode = _campaignStoryList[dataIndex];
        // The last two digits of the id serve as the episode number, so an id of 501203 shows 3.
        // Campaign rows are not marked as new.
        row->ShowCommonStoryItem(episode.id, false, !IsCampaignEpisodeOpen(episode.id), episode.id % 100,
                                 episode.name, false);
    } else {
        auto& stage = _mainStoryList[dataIndex];
        if (stage.chapterId == TUTORIAL_CHAPTER) {
            // The last digit of the stage id is both the number and the end of the title: an id
            // ending in 3 gives "王子が大渋滞！3".
            const std::string digit = std::to_string(stage.stageId % 10);
            row->ShowCommonStoryItem(stage.stageId, false, false, stage.stageId % 10,
                                     Fill(TUTORIAL_STORY_TITLE_FORMAT, digit), false);
        } else {
            const bool locked = !IsUnlockStage(stage.stageId);
            // Marked as new only if open and not yet read. Testing the lock first spares the
            // master lookup for locked stages.
            const bool isNew =
                !locked && LocalData::User && !LocalData::User->IsAlreadyReadStory(stage.Master().storyId);
            row->ShowCommonStoryItem(stage.stageId, isNew, locked, stage.StoryNumber(), stage.StoryTitle(),
                                     false);
        }
    }
    Engine::ObjectRef<StoryListScene> self(this);
    // Assigned and not added, so a row that is filled again still has one handler.
    row->onClickDelegate = [self](int id) {
        if (auto* page = self.Get()) page->OnClickStoryListItem(id);
    };
    // Switched on explicitly, so the row shows even if the pattern it came from is inactive.
    row->GetGameObject()->SetActive(true);
    return row;
}

}  // namespace Page::StoryList
