#pragma once

#include <string>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Page::Patrol {

// One of the report's five frames: a comic photo and its title.
class ComicFrame : public Engine::Copyable<ComicFrame, Zelvin::Game::ZelvinFixture> {
public:
    Engine::ObjectRef<Engine::Image> ComicImage;
    Engine::ObjectRef<Engine::Text> Title;

    // Id 0 leaves the frame as the template has it.
    void Create(int comicId, const std::string& title);

    static constexpr auto REFS = Engine::Refs(&ComicFrame::ComicImage, &ComicFrame::Title);
};

}  // namespace Page::Patrol
