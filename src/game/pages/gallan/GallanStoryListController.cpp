/*
 * Fills a scrolling list with one character's card stories and reacts to taps on them. Create
 * stores the character id, prepares the buttons and registers the page as the scroller's data
 * source; SetCardStory then turns master rows and the player's records into _storyList and reloads
 * the list. The scroller calls back for count, sizes and cells, all read from _storyList by index.
 * A tap comes back as a story id and ends in either the lock popup or the question before playing.
 */
#include "pages/gallan/GallanStoryListController.h"

#include <algorithm>
#include <string>

#include "Core/GameObject.h"
#include "Scroller/Scroller.h"
#include "app/EnumList.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryStoryCharaCardMasterAccessor.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/gallan/GallanListPages.h"
#include "pages/gallan/GallanStories.h"
#include "ui/MemoryButton.h"
#include "ui/story/StoryListHeading.h"
#include "ui/story/StoryListItem.h"

namespace Page::Gallan {

namespace {

using Zelvin::Game::MasterDataAccessor;
using StoryParam = SceneChangeParam::StoryParam;

void InitializeMemoryButton(const Engine::ObjectRef<Engine::GameObject>& button) {
    if (auto* go = button.Get())
        if (auto* memory = go->GetComponent<Components::MemoryButton>()) memory->Initialize();
}

}  // namespace

void GallanStoryListController::Create(std::shared_ptr<Param> param) {
    _charaId = param ? param->charaId : 0;
    _userChara = LocalData::User ? *LocalData::User->FindChara(_charaId) : Logic::Chara{};
    // This page keeps just the card story button in view; the other two are hidden.
    if (auto* go = _buttonNew.Get()) go->SetActive(false);
    if (auto* go = _buttonKizunaStory.Get()) go->SetActive(false);
    InitializeMemoryButton(_buttonCardStory);
    InitializeMemoryButton(_buttonKizunaStory);
    ActiveButton(_buttonCardStory.Get());
    setIsLoadingFinish(true);
    ListPages::ShowTitle(_charaId,
                         static_cast<int>(Zelvin::Game::EnumList::TipsPageType::GallanMemoryCardStory));
    // The data source has to be set before SetCardStory, because the reload there makes the
    // scroller ask this page for its rows.
    if (auto* list = scroller.Get()) list->SetDataSource(this);
    SetCardStory();
}

void GallanStoryListController::ActiveButton(Engine::GameObject* button) {
    if (!button) return;
    if (auto* memory = button->GetComponent<Components::MemoryButton>()) memory->Active();
}

// Rebuilds the rows from master data, so it can be called again to pick up changed records; the
// list then jumps back to its start.
void GallanStoryListController::SetCardStory() {
    _storyList.clear();
    for (const auto& row : MasterDataAccessor::memoryStoryCharaCard->All(_charaId)) {
        GallanMemoryListItem item;
        item.masterId = row.id;
        // Just one digit is kept, so the numbering relies on ids that give each story of a card
        // its own last digit.
        const std::string digits = std::to_string(row.id);
        // The last digit numbers the story within its card: 2017 is story 7.
        item.number = digits.back() - '0';
        item.title = row.title;
        item.lockText = row.conditionText;
        // The record is held in a local so that the raw pointer passed to MemoryStateOf stays
        // valid; without a user it is null.
        const auto record = LocalData::User ? LocalData::User->FindMemoryStory(row.id) : nullptr;
        const MemoryState state = MemoryStateOf(record.get());
        item.isLock = state == MemoryState::LOCKED;
        item.isNew = state == MemoryState::NEW;
        _storyList.push_back(std::move(item));
    }
    if (auto* list = scroller.Get()) list->ReloadData(Platform::Scroller::ReloadMode::ResetPosition);
}

int GallanStoryListController::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_storyList.size());
}

float GallanStoryListController::GetCellViewSize(Platform::Scroller::Scroller&, int dataIndex) {
    // The range is tested before the row is read; an index outside it gets ROW_SIZE.
    const bool heading = dataIndex >= 0 && dataIndex < static_cast<int>(_storyList.size()) &&
                         _storyList[dataIndex].type == GallanMemoryType::HEADING;
    return heading ? HEADING_SIZE : ROW_SIZE;
}

Platform::Scroller::CellView* GallanStoryListController::GetCellView(Platform::Scroller::Scroller& list,
                                                                     int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_storyList.size())) return nullptr;
    const auto& row = _storyList[dataIndex];
    if (row.type == GallanMemoryType::HEADING) {
        // The cast gives null when the prefab is of another cell type, and null is then returned
        // to the scroller.
        auto* heading = dynamic_cast<Components::StoryListItem::StoryListHeading*>(
            list.GetCellView(titleCellViewPrefab.Get()));
        if (heading) heading->SetData(row.title);
        return heading;
    }
    auto* cell =
        dynamic_cast<Components::StoryListItem::StoryListItem*>(list.GetCellView(storyCellViewPrefab.Get()));
    if (!cell) return nullptr;
    cell->ShowCommonStoryItem(row.masterId, row.isNew, row.isLock, row.number, row.title, false);
    // Assigned, not added, so a cell handed out again keeps one handler. It holds a checked
    // reference to the page, so a tap after the page is gone does nothing.
    cell->onClickDelegate = [self = Engine::ObjectRef<GallanStoryListController>(this)](int storyId) {
        if (auto* page = self.Get()) page->OnClickStory(storyId);
    };
    return cell;
}

void GallanStoryListController::OnClickStory(int storyId) {
    // Cells report a story id, not an index, so the row is searched for; an id no longer listed is
    // ignored.
    const auto row = std::find_if(_storyList.begin(), _storyList.end(),
                                  [storyId](const auto& item) { return item.masterId == storyId; });
    if (row == _storyList.end()) return;
    if (row->isLock) {
        ShowLockPopup(*row);
        return;
    }
    // With type CARD, a story read before is opened with alreadyRead false; AskAndPlay passes true
    // there for Love alone.
    Stories::AskAndPlay(TITLE, row->title, storyId, _charaId, StoryParam::Type::CARD,
                        StoryParam::FromScene::GALLAN_MEMORY_LIST, true);
}

void GallanStoryListController::ShowLockPopup(const GallanMemoryListItem& row) {
    ListPages::ShowLockPopup(row.lockText);
}

}  // namespace Page::Gallan
