#pragma once

#include <optional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Time/DateTime.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine
class Icon;

namespace Page::Gacha {

// One held ticket of the expiry list: its icon, name and the time left.
class GachaTicketPopupCell : public Engine::Copyable<GachaTicketPopupCell, Engine::Behaviour> {
public:
    Engine::ObjectRef<Icon> _icon;
    Engine::ObjectRef<Engine::Transform> _iconFrame;
    Engine::ObjectRef<Engine::Text> _nameText;
    Engine::ObjectRef<Engine::Text> _expirationText;
    Engine::ObjectRef<Engine::Text> _expirationLabelText;

    void Initialize(int ticketId, const std::string& expiredAt);
    // "{0}日 {1}時間", "{0}時間 {1}分", "{0}分", or none once nothing is left ("期限切れ").
    [[nodiscard]] static std::optional<std::string> RemainingText(const Engine::DateTime& expiredAt,
                                                                  const Engine::DateTime& now);

    static constexpr auto REFS = Engine::Refs(
        &GachaTicketPopupCell::_icon, &GachaTicketPopupCell::_iconFrame, &GachaTicketPopupCell::_nameText,
        &GachaTicketPopupCell::_expirationText, &GachaTicketPopupCell::_expirationLabelText);
};

}  // namespace Page::Gacha
