#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Text;
}
class ButtonBase;
namespace Components {
class InputFieldBase;
}

namespace Page::Friend {

// The search popup's body: what to type and the field to type it in.
class FriendSearch : public Engine::Copyable<FriendSearch, Engine::Behaviour> {
public:
    using FindAction = std::function<void(const std::string& type, const std::string& value)>;
    static constexpr std::size_t MAX_LENGTH = 10;

    Engine::ObjectRef<Engine::Text> Comment, SearchText;
    Engine::ObjectRef<Components::InputFieldBase> InputField;
    Engine::ObjectRef<ButtonBase> FindButton;
    std::string type;

    void Create(const std::string& kind);
    // Calls back with a text of 1 to 10 characters (UTF-16 units, as the field counts); else
    // nothing.
    void FindFriend(const FindAction& action) const;

    static constexpr auto REFS =
        Engine::Refs(&FriendSearch::Comment, &FriendSearch::SearchText, &FriendSearch::InputField,
                     Engine::Optional(&FriendSearch::FindButton));
};

}  // namespace Page::Friend
