#pragma once

#include <functional>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "masterdata/records/DTOTrophy.h"

class User;
namespace Components {
class TrophyIcon;
}

namespace Page::Profile {

using TrophyListItemOnClickDelegate = std::function<void(const DTO::DTOTrophy&)>;

// A row of up to three titles on the profile's title tab: owned ones show their picture, the rest
// the locked one.
class TrophyListItem : public Engine::Copyable<TrophyListItem, Platform::Scroller::CellView> {
public:
    static constexpr int TROPHY_ICON_MAX_NUM = 3;

    Engine::ObjectRef<Components::TrophyIcon> _trophyIconTemplate;
    std::vector<Engine::ObjectRef<Components::TrophyIcon>> _trophyIconList;
    TrophyListItemOnClickDelegate onClickDelegate;
    std::vector<DTO::DTOTrophy> _trophyMasterList;
    bool _isInitialized = false;
    bool _isAddedOnClickEvent = false;

    void Initialize();
    void SetData(const std::vector<DTO::DTOTrophy>& trophyMasterList, const User* trophyUserData);
    void OnClickTrophyIcon(int index);

    static constexpr auto REFS =
        Engine::Refs(&TrophyListItem::_trophyIconTemplate, Engine::RunTime(&TrophyListItem::_trophyIconList));

protected:
    void OnDestroy() override;
};

}  // namespace Page::Profile
