#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Engine {
class Text;
}

namespace Page::Shop {

// The body of "登録年齢確認": which age group the payment SDK has registered.
class AgeVerifyConfirm : public Engine::Copyable<AgeVerifyConfirm, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> UserAgeText;

    // Groups 1 to 3 name their group; 0 (none registered) shows nothing.
    void Create(int ageGroup);
    void Close();

    // The label of a group as the sentence shows it; "" for any other number.
    [[nodiscard]] static std::string Label(int ageGroup);
    [[nodiscard]] static std::string Text(int ageGroup);

    static constexpr auto REFS = Engine::Refs(&AgeVerifyConfirm::UserAgeText);
};

}  // namespace Page::Shop
