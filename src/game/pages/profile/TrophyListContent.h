/*
 * Declares the behaviour that feeds a scroller with rows of titles for one user. SetData fills the
 * shared state, and the scroller's overrides and the tap handler read it afterwards.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOTrophy.h"

class User;
namespace Platform::Scroller {
class Scroller;
}

namespace Page::Profile {

class TrophyListItem;

// The title tab of another player's profile: every title three to a row, the player's own lit.
class TrophyListContent : public Engine::Copyable<TrophyListContent, Engine::Behaviour>,
                          public Platform::Scroller::IScrollerDataSource {
public:
    Engine::ObjectRef<Platform::Scroller::Scroller> _trophyListScroller;
    Engine::ObjectRef<TrophyListItem> _trophyListItemTemplate;
    // The hidden pattern, filled by SetData from the template above, from which GetCellView gets
    // its rows; while it is null no row is served.
    Engine::ObjectRef<TrophyListItem> _initializedTrophyListItem;
    float _trophyListItemHeight = 130.0f;
    // One inner vector per row, holding one to three titles; the data index of the scroller is the
    // index here.
    std::vector<std::vector<DTO::DTOTrophy>> _trophyList;
    // Shared ownership keeps the user alive between SetData and later scrolls and taps, which
    // still ask it what is unlocked.
    std::shared_ptr<::User> _trophyUserData;

    void SetData(std::shared_ptr<::User> trophyUserData);
    void OnClickTrophyIcon(const DTO::DTOTrophy& trophyMaster);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    static constexpr auto REFS =
        Engine::Refs(&TrophyListContent::_trophyListScroller, &TrophyListContent::_trophyListItemTemplate,
                     Engine::RunTime(&TrophyListContent::_initializedTrophyListItem));
};

}  // namespace Page::Profile
