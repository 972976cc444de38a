/*
 * Declares a scroller row that shows consecutive titles and reports gestures on them through one
 * TrophyAction.
 */
#pragma once

#include <functional>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "pages/profile/MyTrophy.h"

namespace Components {
class TrophyIcon;
}

namespace Page::Profile {

enum class ActionType { TAP = 0, LONGTAP = 1 };
using TrophyAction = std::function<void(const MyTrophy&, ActionType)>;

// A row of three titles on the title page.
class TrophyView : public Engine::Copyable<TrophyView, Platform::Scroller::CellView> {
public:
    // Create makes no icons of its own: the size of this list sets how many entries a row shows,
    // so it has to match the step between rows.
    std::vector<Engine::ObjectRef<Components::TrophyIcon>> trophyIconList;

    void Create(const std::vector<MyTrophy>& data, int index, TrophyAction action, bool isEditMode = true);
    static void TapAction(const MyTrophy& data, const TrophyAction& action);
    static void LongTapkAction(const MyTrophy& data, const TrophyAction& action);

    static constexpr auto REFS = Engine::Refs(&TrophyView::trophyIconList);
};

}  // namespace Page::Profile
