/*
 * Declares the controller of a tabbed page that is also the data source of its own scroller.
 * Records are kept per page type in viewList, and currentPage decides which of those lists
 * CurrentList hands out. Requests to the server finish through callbacks instead of return values,
 * so work that needs an answer belongs inside `done`. The fields fall into two groups: references
 * and positions that configure the page, and working state that changes while it runs.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "model/Friend.h"
#include "pages/friend/Friend.h"
#include "scene/SceneRoot.h"
#include "scene/params/FriendParam.h"

namespace Engine {
// Forward declarations are enough here because the header names these types only in references and
// pointers. A source file that calls their methods has to include the full headers.
class Canvas;
class Dropdown;
class GameObject;
class Text;
class Toggle;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
namespace Components {
class Badge;
class MemoryButton;
}  // namespace Components
class ButtonBase;

namespace Page::Friend {

class FriendGiftConfirmPopup;
class FriendGiftPopup;
class FriendHistoryView;
class FriendRequestPop;
class FriendSearch;
class FriendView;

// The page "friend": friends, requests sent and received, the search and the history of the
// last seven days. The server decides every change; the page files the records it answers.
class FriendController
    : public Engine::WithRefs<FriendController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::FriendParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    using PAGE_TYPE = Friend::PAGE_TYPE;
    // The answer's records, or none when the request failed or was not sent.
    using Answered = std::function<void(std::optional<std::vector<Logic::Friend>>)>;

    // Cell heights. One heading followed by two rows takes 55 + 2 * 126.34 = 307.68, before any
    // spacing or padding.
    static constexpr float HEADING_HEIGHT = 55.0f;
    static constexpr float ROW_HEIGHT = 126.34f;

    // Settings of the page.
    Engine::ObjectRef<Engine::Canvas> BackGroundCanvas;
    Engine::ObjectRef<Engine::GameObject> HeaderButtonPart, MenuButtonPart, HistoryButtonPart,
        SearchButtonPart, HistorySearchButtonPart;
    Engine::ObjectRef<Engine::Dropdown> FilterDown, dropdown;
    Engine::ObjectRef<Engine::Toggle> OrderByButton;
    Engine::ObjectRef<ButtonBase> AllActionButton, AllDenyButton, GiftButton;
    // Plain values, not object references, so REFS does not list them.
    Engine::Vector2 AllButtonPos1{}, AllButtonPos2{}, AllButtonPos3{};
    Engine::ObjectRef<Components::MemoryButton> MenuListButton, MenuRequestButton, MenuAcceptButton,
        MenuSearchButton, HistoryReceiveButton, HistorySendButton;
    Engine::ObjectRef<ButtonBase> SearchIDButton, SearchNameButton, HistoryButton;
    Engine::ObjectRef<Engine::Text> ListCountText, ListUnderText, SearchUnderText, NothingUserText;
    Engine::ObjectRef<Components::Badge> ListCount, RequestCount, AcceptCount;
    Engine::ObjectRef<FriendSearch> FindPopup;
    Engine::ObjectRef<FriendRequestPop> FriendUpdateopup;
    Engine::ObjectRef<FriendGiftPopup> FriendGiftPopupTemplate;
    Engine::ObjectRef<FriendGiftConfirmPopup> FriendGiftConfirmPopupTemplate;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<FriendView> scrollItem;
    Engine::ObjectRef<FriendHistoryView> scrollItem1;

    // Working state.
    PAGE_TYPE currentPage = PAGE_TYPE::LIST;
    // No value and an empty vector are different states: the first means there is no list at all,
    // the second a list without entries.
    std::optional<std::vector<Logic::Friend>> friendList;
    std::map<PAGE_TYPE, std::vector<Logic::Friend>> viewList;
    bool isFin = true;
    bool isSend = true;
    // An ordinary member despite its capitals: it starts at 0, so code that compares against it
    // must run after it has been assigned.
    int FRIEND_MAX = 0;
    int friendCount = 0;
    int relationCount = 0;
    bool isOnce = false;
    bool isListFin = false;
    std::vector<Logic::Friend> updateFriendList;

    // Texts looked up by page type. Reading a missing page with operator[] inserts an empty
    // string, while at() throws.
    std::map<PAGE_TYPE, std::string> popupTitleList, popupBodyList, denyTitleList, denypopupBodyList,
        popTitleList, nothingList;
    std::map<std::string, std::string> findFriendList;

    FriendController();

    using PrefabSceneRoot::Create;
    // Declaring this override would hide the base's other Create overloads; the using declaration
    // above keeps them callable on the controller.
    void Create(std::shared_ptr<SceneChangeParam::FriendParam> param) override;

    // Bound on the page.
    void OnclickPageMode(int page);
    void OnClickFindFriend(const std::string& mode);
    void OnClickHistoryButton();
    void ActionHistoryMode(bool send);
    void SetFilter(Engine::Dropdown* changed);
    void SetOrderBy(bool isOn);
    void RequestAllFriend();
    void DenyAllFriend();
    void GiftAllFriend();

    void GetFriendList(PAGE_TYPE page, const std::string& mode, const std::string& value);
    void ListViewAction(const Logic::Friend& data);
    void ListViewDenyAction(const Logic::Friend& data);
    void UpdateStatusEvent(const std::vector<std::string>& ids, int hello);
    void DenyUpdateStatusEvent(const std::vector<std::string>& ids);
    void SetCountFriend();
    void GetSortData();
    void SetButton(PAGE_TYPE page);
    void InitUI();
    void ButtonAnimation(Components::MemoryButton* button, bool isPage);
    // The points held before the gifts must be passed in, because the confirmation body shows
    // before, after and the difference.
    void ConfirmGiftPopup(int prevPoint, const std::string& comment);

    // One sender per endpoint; each answers once through `done`, at once with none when the page
    // is not its page (or the cap refuses), so every routine ends.
    void FriendListApi(std::function<void()> done);
    // Here `done` carries no records, unlike Answered, so it tells the caller that the attempt
    // ended but not whether it succeeded.
    void SearchFriendApi(const std::string& mode, const std::string& value, std::function<void()> done);
    void FriendHistoryApi(std::function<void()> done);
    // Test the optional in `done` before reading it: an answer with no records is an empty vector,
    // not a missing value.
    void FriendRequestApi(const std::vector<std::string>& ids, Answered done);
    void FriendAcceptApi(const std::vector<std::string>& ids, Answered done);
    void FriendRequestCancelApi(const std::vector<std::string>& ids, Answered done);
    void FriendRequestRejectApi(const std::vector<std::string>& ids, Answered done);
    void FriendReleaseApi(const std::vector<std::string>& ids, Answered done);
    // One commentId goes with the whole list of ids, so players who should get different messages
    // need separate calls.
    void FriendGiftApi(const std::vector<std::string>& ids, int commentId, Answered done);

    // Not const, because operator[] inserts an empty list for a page that has none yet. The
    // reference belongs to the page current at the call and does not follow a later change of
    // currentPage.
    [[nodiscard]] std::vector<Logic::Friend>& CurrentList() { return viewList[currentPage]; }
    // Loads started and finished (a finished load has its lists and layout in place).
    [[nodiscard]] int LoadsFinished() const { return _loadsFinished; }

    // In these overrides the parameter `scroller` hides the member of the same name.
    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    // Size and view are asked for separately, so both must agree on what kind of cell stands at
    // dataIndex; otherwise a heading would be laid out at a row's height.
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

private:
    void Reload();
    void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> ok);
    void OpenPlayerConfirm(const std::string& title, const Logic::Friend& data, bool isDeny,
                           std::function<void()> ok);
    void OpenCapPopup(const std::string& title);
    void ApplyStatusAnswer(const std::vector<Logic::Friend>& records, int prevPoint);
    [[nodiscard]] std::vector<Components::MemoryButton*> PageButtons() const;

    void ReleaseListWaiters();

    // A waiter may itself add another waiter, and push_back can invalidate iterators, so code that
    // runs them has to allow for the vector changing.
    std::vector<std::function<void()>> _listWaiters;
    bool _attached = false;
    // A counter lets an observer note the value and wait for it to grow: going from 2 to 3 means
    // one more load has finished.
    int _loadsFinished = 0;

public:
    // Lists every ObjectRef field above. A new one has to be added by hand, as the compiler does
    // not notice an omission. The list stands after the fields because its initialiser can name
    // only members already declared.
    static constexpr auto REFS = Engine::Refs(
        &FriendController::BackGroundCanvas, &FriendController::HeaderButtonPart,
        &FriendController::MenuButtonPart, &FriendController::HistoryButtonPart,
        &FriendController::SearchButtonPart, &FriendController::HistorySearchButtonPart,
        &FriendController::FilterDown, &FriendController::dropdown, &FriendController::OrderByButton,
        &FriendController::AllActionButton, &FriendController::AllDenyButton, &FriendController::GiftButton,
        &FriendController::MenuListButton, &FriendController::MenuRequestButton,
        &FriendController::MenuAcceptButton, &FriendController::MenuSearchButton,
        &FriendController::HistoryReceiveButton, &FriendController::HistorySendButton,
        &FriendController::SearchIDButton, &FriendController::SearchNameButton,
        &FriendController::HistoryButton, &FriendController::ListCountText, &FriendController::ListUnderText,
        &FriendController::SearchUnderText, &FriendController::NothingUserText, &FriendController::ListCount,
        &FriendController::RequestCount, &FriendController::AcceptCount, &FriendController::FindPopup,
        &FriendController::FriendUpdateopup, &FriendController::FriendGiftPopupTemplate,
        &FriendController::FriendGiftConfirmPopupTemplate, &FriendController::scroller,
        &FriendController::scrollItem, &FriendController::scrollItem1);
};

}  // namespace Page::Friend
