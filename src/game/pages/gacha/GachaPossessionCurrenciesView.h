/*
 * Declares a view made of three alternative groups, each a root object with its own labels. The
 * view keeps no amounts itself: callers pass current numbers on each Display call, and must call
 * again when holdings change.
 */
#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Page::Gacha {

// The player's holdings in the selected gacha's currency: diamonds, friend points or a ticket.
class GachaPossessionCurrenciesView
    : public Engine::Copyable<GachaPossessionCurrenciesView, Engine::Behaviour> {
public:
    // Root toggled by ShowOnly; the labels below are written only by DisplayDiaInfo.
    Engine::ObjectRef<Engine::GameObject> _diaInfoView;
    Engine::ObjectRef<Engine::Text> _paidDiaNumText;
    Engine::ObjectRef<Engine::Text> _freeDiaNumText;
    Engine::ObjectRef<Engine::GameObject> _friendPointInfoView;
    Engine::ObjectRef<Engine::Text> _friendPointNumText;
    Engine::ObjectRef<Engine::GameObject> _ticketInfoView;
    Engine::ObjectRef<Engine::Image> _ticketIconImage;
    Engine::ObjectRef<Engine::Text> _ticketNumText;

    // Paid and free amounts go to separate labels and are never summed here.
    void DisplayDiaInfo(int paid, int free);
    void DisplayFriendPointInfo(int points);
    void DisplayTicketInfo(int ticketId, int count);

private:
    // Keeps at most one group active; pass one of the three root objects.
    void ShowOnly(Engine::GameObject* view);

public:
    static constexpr auto REFS = Engine::Refs(
        &GachaPossessionCurrenciesView::_diaInfoView, &GachaPossessionCurrenciesView::_paidDiaNumText,
        &GachaPossessionCurrenciesView::_freeDiaNumText, &GachaPossessionCurrenciesView::_friendPointInfoView,
        &GachaPossessionCurrenciesView::_friendPointNumText, &GachaPossessionCurrenciesView::_ticketInfoView,
        &GachaPossessionCurrenciesView::_ticketIconImage, &GachaPossessionCurrenciesView::_ticketNumText);
};

}  // namespace Page::Gacha
