#pragma once

#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class Text;
}

namespace Page::Patrol {

// The body of the finish-now confirmation: the price, the diamonds held and what would be left.
class DiaCostPopup : public Engine::Copyable<DiaCostPopup, Zelvin::Game::ZelvinFixture> {
public:
    Engine::ObjectRef<Engine::Text> Title;
    Engine::ObjectRef<Engine::Text> UserDiaText;
    Engine::ObjectRef<Engine::Text> CostDiaText;

    void Create(int cost);
    // The legal notice link of the body.
    void OnClickTerms();

    // The rest shown as computed: negative when diamonds are short.
    [[nodiscard]] static std::string CostText(int held, int cost);

    static constexpr auto REFS =
        Engine::Refs(&DiaCostPopup::Title, &DiaCostPopup::UserDiaText, &DiaCostPopup::CostDiaText);
};

}  // namespace Page::Patrol
