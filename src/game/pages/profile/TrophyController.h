/*
 * Declares the controller that joins a scroller of title rows, two edit slots and two tab buttons
 * into one scene opened with a TrophyParam. It holds the title lists, the ids of the two worn
 * titles, and the tab, filter and slot now in force. It is also the scroller's data source, so the
 * rows come from its three overrides. TrophyView reports taps through a callback shaped like
 * UpdateTrophy, while TrophySelect reports a chosen slot with a bool.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "Scroller/IScrollerDataSource.h"
#include "app/EnumList.h"
#include "pages/profile/MyTrophy.h"
#include "pages/profile/TrophyView.h"
#include "scene/SceneRoot.h"
#include "scene/params/TrophyParam.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}
namespace Components {
class TabButton;
class TrophyIcon;
}  // namespace Components
class ButtonBase;

namespace Page::Profile {

class TrophySelect;

// The page "trophy": every title in two tabs, filtered by owned or not, worn in the main or sub
// slot with a tap, its detail with a long tap.
class TrophyController
    : public Engine::WithRefs<TrophyController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::TrophyParam>>,
      public Platform::Scroller::IScrollerDataSource {
public:
    using EditType = SceneChangeParam::TrophyParam::EditType;
    // Numbered from 1, so a zero is none of the three filters.
    enum class SortType { ALL = 1, GET = 2, NOT = 3 };
    static constexpr float ROW_HEIGHT = 54.0f;
    // TrophyView::Create takes the position of an entry, not of a row, so with three per row data
    // row 2 starts at entry 6.
    static constexpr int PER_ROW = 3;
    static constexpr float RELOAD_DELAY = 0.2f;

    Engine::ObjectRef<Engine::Transform> tabButtonArea;
    Engine::ObjectRef<Components::TabButton> tabButtonTemplate;
    Engine::ObjectRef<Platform::Scroller::Scroller> trophyListScroller;
    Engine::ObjectRef<TrophyView> trophyViewTemplate;
    Engine::ObjectRef<Engine::Text> SortText;
    Engine::ObjectRef<ButtonBase> SortButton;
    Engine::ObjectRef<TrophySelect> MainTrophySelect, SubTrophySelect;
    Engine::ObjectRef<Components::TabButton> mainTrophyButton, eventTrophyButton;
    std::vector<MyTrophy> myTrophyList;
    // Both lists hold entries by value: setting a worn mark on an entry in one leaves its twin in
    // the other as it was.
    std::vector<MyTrophy> AllTrophyList;
    // An id of 0 stands for an empty slot, which TrophySelect::SetImage draws with the plus icon.
    int mainTrophyId = 0;
    int subTrophyId = 0;
    EditType editType = EditType::MAIN;
    SortType sortType = SortType::ALL;
    Zelvin::Game::EnumList::TrophyType showTrophyType = Zelvin::Game::EnumList::TrophyType::NORMAL;

    using PrefabSceneRoot::Create;
    // Declaring Create here would hide the base class's other overloads of that name; the
    // using-declaration above keeps them callable.
    void Create(std::shared_ptr<SceneChangeParam::TrophyParam> param) override;
    void SetShowTrophyList();
    void SetUI();
    void SetTrophyType(Zelvin::Game::EnumList::TrophyType newTrophyType);
    void SortTtophyScroll();
    // TrophySelect::SetSelect passes true to its action and NotSelect runs no action, so clearing
    // a slot's mark reports nothing.
    void EditTrophy(bool isOn, EditType type);
    void UpdateTrophy(const MyTrophy& myTrophy, ActionType actionType);
    // Taken by value, so the call has its own copy of the entry even if the lists are refilled
    // meanwhile.
    void TrophyApi(MyTrophy data);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS = Engine::Refs(
        &TrophyController::tabButtonArea, &TrophyController::tabButtonTemplate,
        &TrophyController::trophyListScroller, &TrophyController::trophyViewTemplate,
        &TrophyController::SortText, &TrophyController::SortButton, &TrophyController::MainTrophySelect,
        &TrophyController::SubTrophySelect, Engine::RunTime(&TrophyController::mainTrophyButton),
        Engine::RunTime(&TrophyController::eventTrophyButton));

private:
    void Reload();
    // After a refused change: the slots and marks as the held user wears them.
    void RollBack();
    bool _attached = false;
};

}  // namespace Page::Profile
