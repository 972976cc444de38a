#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Present.h"
#include "model/Reward.h"
#include "pages/home/PresentRules.h"

namespace Engine {
class GameObject;
class Text;
class Toggle;
class ToggleGroup;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
class ButtonBase;

class Popup;

namespace Page::PresentBox {

// One row of the present box or its history.
class PresentItem : public Engine::Copyable<PresentItem, Platform::Scroller::CellView> {
public:
    using Action = std::function<void(int presentId)>;

    Engine::ObjectRef<ButtonBase> ReceiveButton;
    Engine::ObjectRef<Engine::Text> presentName, presentComment, presentRecieveDay, presentRecieveDayLabel,
        presentEndDay;
    Engine::ObjectRef<Engine::GameObject> presentEndDayLabel;
    int presentId = 0;
    Action receiveAction;

    void Create(const Logic::Present& data, bool isHistory, Action action);
    void ReceivePresent();
    static constexpr auto REFS =
        Engine::Refs(&PresentItem::ReceiveButton, &PresentItem::presentName, &PresentItem::presentComment,
                     &PresentItem::presentRecieveDay, &PresentItem::presentRecieveDayLabel,
                     &PresentItem::presentEndDay, &PresentItem::presentEndDayLabel);
};

// The body of the history popup: received presents, newest first.
class PresentHistory : public Engine::Copyable<PresentHistory, Engine::Behaviour>,
                       public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr float ROW_HEIGHT = 100.0f;

    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<PresentItem> rowTemplate;
    Engine::ObjectRef<Engine::GameObject> nothingView;
    std::vector<Logic::Present> histroyData;

    void Create();

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS =
        Engine::Refs(&PresentHistory::scroller, &PresentHistory::rowTemplate, &PresentHistory::nothingView);
};

// The filter body: one expiry toggle (all, with expiry, without) and one kind toggle ("all" or a
// kind pair), each group exclusive; OK hands the choice over.
class PresentSort : public Engine::Copyable<PresentSort, Engine::Behaviour> {
public:
    using Action = std::function<void(int indexKind, int indexExpire)>;

    std::vector<Engine::ObjectRef<Engine::Toggle>> expireList, attribList;
    std::vector<Engine::ObjectRef<Engine::Text>> attribLabelList;
    Engine::ObjectRef<Engine::ToggleGroup> Expire, Attribute;
    // Where the kind toggles go, and the toggle each is copied from.
    Engine::ObjectRef<Engine::Transform> attribParent;
    Engine::ObjectRef<Engine::Toggle> attribTemplate;
    int indexExpire = 0;
    int indexKind = 0;

    void Create(const KindTextList& kindTextList, const SortInfo& info, Action action);
    void CheckToggle();
    void SendSortInfo();

private:
    Action _action;

public:
    static constexpr auto REFS =
        Engine::Refs(&PresentSort::expireList, &PresentSort::attribList,
                     Engine::RunTime(&PresentSort::attribLabelList), &PresentSort::Expire,
                     &PresentSort::Attribute, &PresentSort::attribParent, &PresentSort::attribTemplate);
};

// The body of the present box popup: the waiting presents by filter and order, receiving one or
// all of them. The server keeps the box; every change asks it again.
class PresentController : public Engine::Copyable<PresentController, Engine::Behaviour>,
                          public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr float ROW_HEIGHT = 120.0f;

    Engine::ObjectRef<ButtonBase> SortButton, OrderButton, HistoryButton;
    Engine::ObjectRef<Engine::Text> SortText, OrderText;
    Engine::ObjectRef<Engine::GameObject> NothingToPresentText;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<PresentItem> rowTemplate;
    // Templates of the history and filter popups' bodies.
    std::string HistoryPopup, SortPopup;
    // The enclosing popup's "全てを受け取る" button (set by the opener).
    Engine::ObjectRef<ButtonBase> receiveAllButton;

    std::vector<Logic::Present> presentList;
    SortInfo presentSortInfo;
    std::vector<int> defaultList;
    KindTextList kindTextList;
    bool IsASC = false;

    // Opens `body` (an instance of the box's template) in the box popup with its "全てを受け取る"
    // button and fills it; `onClosed` runs with the box when the popup is gone. Null when `body`
    // holds no box (it is destroyed then).
    static Popup* OpenInPopup(Engine::GameObject* body,
                              std::function<void(PresentController&)> onClosed = {});

    void Create();
    void ReceivePresentOnce();
    void ReceivePresentOne(int id);
    void GetPresentBoxCount(const std::function<void(int)>& backAction) const;
    void ShowOrderBy();
    void ShowHistory();
    void ShowSortPopup();
    // The rewards popup (equal rewards grouped, the limit note unless all arrived), or the limit
    // text when nothing arrived.
    void ShowReceivePopup(const std::vector<Logic::Reward>& rewards, bool allReceived);
    void ShowPresentData(const SortInfo& info);
    // The filter body's choice: a kind toggle (0 all, k the k-th pair) and an expiry toggle.
    void SendSortInfo(int indexKind, int indexExpire);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // Fetches answered and applied; answers for an older fetch are dropped.
    [[nodiscard]] std::uint64_t FetchesApplied() const { return _applied; }

private:
    void SetUI();
    void GetPresentData(const SortInfo& info);
    void ReceivePresent(const std::vector<int>& ids);
    void ShowList(std::vector<Logic::Present> list);

    std::uint64_t _latestFetch = 0;
    std::uint64_t _applied = 0;
    bool _attached = false;

public:
    static constexpr auto REFS = Engine::Refs(
        &PresentController::SortButton, &PresentController::OrderButton, &PresentController::HistoryButton,
        Engine::RunTime(&PresentController::receiveAllButton), &PresentController::SortText,
        &PresentController::OrderText, &PresentController::NothingToPresentText, &PresentController::scroller,
        &PresentController::rowTemplate);
};

}  // namespace Page::PresentBox
