/*
 * Feeds the chapter scroller from _chapterDataList and filters taps on its cells. SetData fills
 * the list and reloads the scroller, which then asks this class for the count, size and content of
 * cells; a tap that passes the checks leaves through OnSelectChapterItemEvent.
 */
#include "pages/quest/QuestChapterList.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Scroller/Scroller.h"
#include "UI/Canvas.h"
#include "UI/LayoutRebuilder.h"
#include "app/AC.h"
#include "front/QuestStaticClass.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "pages/quest/QuestChapterListAnimation.h"
#include "pages/quest/QuestChapterListItem.h"

namespace Page::Quest {

namespace {
constexpr const char* QUEST_ENDED = "この練習は終了しました";
}

// Pending canvas changes are applied first, then the scroller's own rect is rebuilt at once. A
// null scroller still gets the canvas update.
void ForceLayout(Platform::Scroller::Scroller* scroller) {
    Engine::Canvas::ForceUpdateCanvases();
    if (scroller)
        if (auto* rect = scroller->GetTransform()->AsRect())
            Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void QuestChapterList::SetData(Zelvin::Game::EnumList::QuestType questType) {
    // The data must be replaced before ReloadData, because the scroller's cell callbacks read it.
    _chapterDataList = QuestStaticClass::GetQuestList(questType);
    if (!_chapterListScroller) return;
    _chapterListScroller->SetDataSource(this);
    _chapterListScroller->ReloadData();
}

void QuestChapterList::PlayStartAnimation() {
    ForceLayout(_chapterListScroller.Get());
    if (_animationComponent) _animationComponent->PlayStartAnimation();
}

// The lock is checked before the end of the quest, so a locked chapter that has also ended gives
// the locked popup. A missing user counts as locked.
void QuestChapterList::OnClickChapterListItem(const Logic::Quest& quest) {
    const User* user = LocalData::User.get();
    if (!user || !user->IsUnlockChapter(quest.chapterId, quest.questType)) {
        AC::ShowLockedChapterPopup(quest.chapterId);
        return;
    }
    if (!QuestStaticClass::IsQuestOpne(quest.questType, quest.chapterId, quest.eventId)) {
        AC::SimpleMessage(QUEST_ENDED);
        return;
    }
    OnSelectChapterItemEvent.Invoke(quest);
}

int QuestChapterList::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(_chapterDataList.size());
}

float QuestChapterList::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return _chapterListItemWidth;
}

Platform::Scroller::CellView* QuestChapterList::GetCellView(Platform::Scroller::Scroller& scroller,
                                                            int dataIndex, int) {
    auto* cell = dynamic_cast<QuestChapterListItem*>(scroller.GetCellView(_chapterListItemTemplate.Get()));
    // Without a valid index or a loaded user the cell is returned unfilled.
    if (!cell || dataIndex < 0 || dataIndex >= static_cast<int>(_chapterDataList.size()) || !LocalData::User)
        return cell;
    cell->SetData(_chapterDataList[dataIndex], *LocalData::User, false);
    Engine::ObjectRef<QuestChapterList> self(this);
    // Cells are reused, so the click is attached once per cell and receives whichever quest the
    // cell holds when tapped.
    cell->AddOnClickEventOnce([self](const Logic::Quest& quest) {
        if (auto* list = self.Get()) list->OnClickChapterListItem(quest);
    });
    cell->GetGameObject()->SetActive(true);
    return cell;
}

}  // namespace Page::Quest
