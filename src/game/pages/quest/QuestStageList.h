#pragma once

#include <optional>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Quest.h"
#include "model/QuestInterruptionData.h"

namespace Engine {
class Transform;
}
namespace Platform::Scroller {
class Scroller;
}

namespace Page::Quest {

class QuestChapterListItem;
class QuestStageListAnimation;
class QuestStageListStageItem;
class QuestStageListStoryItem;

// The stages of one chapter, newest first, under the chapter's cell: a tap opens the stage's
// detail, resumes the unfinished game or asks whether to abandon it; a story cell offers its story.
class QuestStageList : public Engine::Copyable<QuestStageList, Engine::Behaviour>,
                       public Platform::Scroller::IScrollerDataSource {
public:
    Engine::ObjectRef<Engine::Transform> _chapterListItemArea;
    Engine::ObjectRef<QuestChapterListItem> _chapterListItemTemplate;
    Engine::ObjectRef<QuestChapterListItem> _chapterListItem;
    Engine::ObjectRef<Platform::Scroller::Scroller> _stageListScroller;
    Engine::ObjectRef<QuestStageListStageItem> _stageListStageItemTemplate;
    float _stageListStageItemHeight = 150.0f;
    Engine::ObjectRef<QuestStageListStageItem> _initializedStageListStageItem;
    Engine::ObjectRef<QuestStageListStoryItem> _stageListStoryItemTemplate;
    float _stageListStoryItemHeight = 90.0f;
    Engine::ObjectRef<QuestStageListAnimation> _animationComponent;
    std::vector<Logic::Stage> _stageDataList;
    std::optional<QuestInterruptionData> _interruptedInfo;
    bool _isInitialized = false;

    [[nodiscard]] Platform::Scroller::Scroller* StageListScroller() const { return _stageListScroller.Get(); }
    void Initialize();
    void SetData(const Logic::Quest& quest);
    void PlayStartAnimation();
    void OnClickStageItem(const Logic::Stage& stage);
    void ResumeStage(const Logic::Stage& stage);
    void CancelInterruptedStageConfirmPopup(Logic::Stage interruptedStage, const Logic::Stage& newStage);
    void OnClickStoryItem(const Logic::Stage& stage);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

private:
    // Whether the unfinished game is this stage: same stage and type, and for the event types the
    // same event (another event may reuse a stage id).
    bool IsInterrupted(const Logic::Stage& stage) const;
    void OpenDetail(const Logic::Stage& stage);

public:
    static constexpr auto REFS =
        Engine::Refs(&QuestStageList::_chapterListItemArea, &QuestStageList::_chapterListItemTemplate,
                     Engine::RunTime(&QuestStageList::_chapterListItem), &QuestStageList::_stageListScroller,
                     &QuestStageList::_stageListStageItemTemplate,
                     Engine::RunTime(&QuestStageList::_initializedStageListStageItem),
                     &QuestStageList::_stageListStoryItemTemplate, &QuestStageList::_animationComponent);
};

}  // namespace Page::Quest
