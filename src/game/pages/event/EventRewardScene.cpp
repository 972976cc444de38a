/*
 * Builds the event reward page and switches between its three tabs. Create fills the header,
 * points and rank, wires the tab buttons, prepares the controllers with their bodies hidden, and
 * then opens the first tab through ShowPage. Later tab clicks go through ShowPage too, which hides
 * the old body, shows the new one and lets its controller reload. The ranking tab is refused while
 * the event is over but its ranking is not yet confirmed.
 */
#include "pages/event/EventRewardScene.h"

#include <string>

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Text.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "net/api/messages/EventStoryRankingRequest.h"
#include "pages/event/EventRewardControllers.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/MemoryButton.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Event {
namespace {

// Does nothing for a missing object or one without a ButtonBase. The listener is added to those
// already there, not put in their place.
void OnClick(Engine::GameObject* tab, std::function<void()> action) {
    auto* button = tab ? tab->GetComponent<ButtonBase>() : nullptr;
    if (button) button->onClick.AddListener(std::move(action));
}

}  // namespace

void EventRewardScene::Create(std::shared_ptr<SceneChangeParam::EventRewardParam> param) {
    setIsLoadingFinish(false);
    const auto& user = LocalData::User;
    const int points = user && user->Event && !user->Event->Status.empty() && user->Event->Status.front()
                           ? user->Event->Status.front()->point
                           : 0;
    // Without a story event a default record stands in, so the header and the later checks by id
    // still have a record to read.
    eventMaster = AppliEventManager::StoryEvent().value_or(DTO::DTOEventMaster{});
    Bars::ShowTitled(static_cast<int>(Components::HeaderType::HomeTitle), eventMaster.name.c_str(), true);
    // Thousands are grouped: 12345 points read "12,345pt".
    if (auto* text = _userPoint.Get()) text->SetText(Engine::Format("{0:#,0}pt", points));
    auto* manager = AppliEventManager::Instance();
    if (auto* text = _userRanking.Get()) {
        // The rank is hidden only between the event's end and the confirmation of the ranking.
        // While the event runs, or once the rank is confirmed, the player's row is shown, or "-"
        // if there is none.
        const bool shown = !AppliEventManager::IsEventEnd(eventMaster.id) || manager->IsRankConfirm();
        const auto* row = manager->EventPoint();
        text->SetText(!shown ? std::string("ランキング集計中")
                      : row  ? Engine::Format("{0}位", row->rank)
                             : std::string("-"));
    }
    if (auto* jump = _rankingJumpButton.Get()) jump->SetActive(false);
    // Both maps must be filled before the first ShowPage, which looks up the tab and body by page
    // type.
    _tabButtonList = {{PageType::POINT_REWARD, _pointRewardButton},
                      {PageType::RANKING_REWARD, _rankingRewardButton},
                      {PageType::RANKING, _rankingButton}};
    _pageBodyList = {{PageType::POINT_REWARD, _pointReward},
                     {PageType::RANKING_REWARD, _rankingReward},
                     {PageType::RANKING, _ranking}};
    Engine::ObjectRef<EventRewardScene> self(this);
    for (auto& [type, tab] : _tabButtonList) {
        if (auto* go = tab.Get())
            if (auto* memory = go->GetComponent<Components::MemoryButton>()) memory->Initialize();
        // The type is copied into the handler, as the loop variable is gone by the time of the
        // click. The page is held through an ObjectRef and checked before use.
        OnClick(tab.Get(), [self, type = type] {
            if (auto* page = self.Get()) page->ShowPage(type);
        });
    }
    OnClick(_rankingJumpButton.Get(), [self] {
        if (auto* page = self.Get()) page->OnClickChangeRankingPage();
    });
    // Each controller gets its data before any tab opens, and all bodies start hidden so that
    // ShowPage has just one to show.
    if (auto* c = _pointRewardController.Get()) c->Initialize();
    if (auto* go = _pointReward.Get()) go->SetActive(false);
    if (auto* c = _rankingRewardController.Get()) c->Initialize();
    if (auto* go = _rankingReward.Get()) go->SetActive(false);
    if (auto* c = _rankingController.Get()) c->Initialize();
    if (auto* go = _ranking.Get()) go->SetActive(false);
    ShowPage(param ? param->pageType : PageType::POINT_REWARD);
}

void EventRewardScene::ShowPage(PageType pageType) {
    // Refusing before anything is touched leaves the current tab and its body as they were.
    if (pageType == PageType::RANKING && AppliEventManager::IsEventEnd(eventMaster.id) &&
        !AppliEventManager::Instance()->IsRankConfirm()) {
        PageKit::PopupLayout layout;
        layout.allowAutoClose = false;
        layout.ok = PageKit::Ok();
        (void)PageKit::OpenText("ランキング集計中", "ランキング確定までお待ちください。", std::move(layout));
        return;
    }
    if (auto* jump = _rankingJumpButton.Get()) jump->SetActive(pageType == PageType::RANKING);
    // Zero means no tab has been opened yet, so there is nothing to hide on the first call.
    if (static_cast<int>(_currentPage) != 0) {
        // The old tab is released before the new one is marked further down. Clicking the open tab
        // again relies on this order: it is released, reloaded and marked again, where the reverse
        // would leave it unmarked.
        if (auto* tab = _tabButtonList[_currentPage].Get())
            if (auto* memory = tab->GetComponent<Components::MemoryButton>()) memory->Deactive();
        if (auto* body = _pageBodyList[_currentPage].Get()) body->SetActive(false);
    }
    // The body first: a list lays its cells out only while it is shown.
    if (auto* body = _pageBodyList[pageType].Get()) body->SetActive(true);
    switch (pageType) {
        case PageType::POINT_REWARD:
            if (auto* c = _pointRewardController.Get()) c->ShowPage();
            break;
        case PageType::RANKING_REWARD:
            if (auto* c = _rankingRewardController.Get()) c->ShowPage();
            break;
        case PageType::RANKING:
            if (auto* c = _rankingController.Get()) c->ShowPage();
            break;
    }
    if (auto* tab = _tabButtonList[pageType].Get())
        if (auto* memory = tab->GetComponent<Components::MemoryButton>()) memory->Active();
    // Set last, because the code above still needs the former tab in order to hide it.
    _currentPage = pageType;
    setIsLoadingFinish(true);
}

// Moves the ranking to its next page and puts that page's label on the button. The label outlives
// a tab change, as does the controller's page, so the two still agree on return.
void EventRewardScene::OnClickChangeRankingPage() {
    auto* controller = _rankingController.Get();
    if (!controller) return;
    const std::string label = controller->ChangePage();
    if (auto* jump = _rankingJumpButton.Get())
        if (auto* text = jump->GetComponentInChildren<Engine::Text>()) text->SetText(label);
}

}  // namespace Page::Event
