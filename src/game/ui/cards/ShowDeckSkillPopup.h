/*
 * Declares a popup body that is its own scroller data source. It keeps one list of row data per
 * mode, and deckType tells which of them the scroller callbacks read. Create is the entry point:
 * it sets the mode, rebuilds the matching list and reloads the scroller.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "ui/cards/SkillView.h"
#include "ui/deck/ShowDeckSkillPopup.h"

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Platform::Scroller {
class Scroller;
}

namespace Components {

// The body of the team skill popup: each card's practice skill for a practice team, the team
// skills the team fires (with their members and points) for a rehearsal team.
class ShowDeckSkillPopup : public Engine::Copyable<ShowDeckSkillPopup, ::ShowDeckSkillPopup>,
                           public Platform::Scroller::IScrollerDataSource {
public:
    using DeckType = Zelvin::Game::EnumList::DeckType;
    // Both names are registered with the same BuildTemplate, so the two popups differ only in what
    // Create fills in. The spelling is part of the lookup key.
    static constexpr std::string_view PRACTICE_TEMPLATE = "initial/components/popup/showprecticeskillpopup";
    static constexpr std::string_view REHEARSAL_TEMPLATE = "initial/components/popup/showrehearsalskillpopup";
    static constexpr float ROW_HEIGHT = 124.0f;

    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    Engine::ObjectRef<SkillView> cellPrefab;
    Engine::ObjectRef<Engine::GameObject> iconFrame;
    Engine::ObjectRef<Engine::GameObject> nothingSkillText;
    // Create rebuilds only the list of the chosen mode. The other one may still hold rows from an
    // earlier call, so check deckType before reading either.
    std::vector<DeckSkillInfo> infoList;
    std::vector<DeckRehearsalSkillInfo> infoRehearsalInfoList;
    DeckType deckType = DeckType::PRACTICE;

    void Create(const Deck& deck, DeckType type) override;
    void GetDeckPracticeSkillInfo(const Deck& deck);
    void GetRehearsalSkillInfo(const Deck& deck);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static void BuildTemplate(Engine::GameObject& root);

    // Names the references to parts that BuildTemplate makes. The lists and deckType are plain
    // data set by Create and have no entry here.
    static constexpr auto REFS =
        Engine::Refs(&ShowDeckSkillPopup::scroller, &ShowDeckSkillPopup::cellPrefab,
                     &ShowDeckSkillPopup::iconFrame, &ShowDeckSkillPopup::nothingSkillText);

private:
    void ShowNothing();
    void Listen();
};

}  // namespace Components
