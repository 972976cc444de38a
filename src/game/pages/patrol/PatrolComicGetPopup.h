#pragma once

#include <functional>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class Image;
}
class ButtonBase;

namespace Page::Patrol {

// The comic photo the patrol brought back; OK, or the back key, goes on and removes it.
class PatrolComicGetPopup : public Engine::Copyable<PatrolComicGetPopup, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr const char* COMIC_BUNDLE = "partial/textures/comic/";

    Engine::ObjectRef<Engine::Image> ComicImage;
    Engine::ObjectRef<ButtonBase> OKButton;

    void Create(int comicId, std::function<void()> action);

    static constexpr auto REFS =
        Engine::Refs(&PatrolComicGetPopup::ComicImage, &PatrolComicGetPopup::OKButton);

private:
    void OkAction();
    std::function<void()> _action;
};

}  // namespace Page::Patrol
