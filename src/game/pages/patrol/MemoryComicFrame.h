#pragma once

#include <array>
#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"
#include "pages/patrol/MemoryComic.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Engine

namespace Page::Patrol {

// One photo slot of the album: the picture of an owned comic, or the lock frame with the faces
// of its characters; the "new" mark until it is seen.
class MemoryComicFrame : public Engine::Copyable<MemoryComicFrame, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr const char* ICON_BUNDLE = "initial/textures/page/ingame/icon";
    static constexpr int ICON_COUNT = 6;

    Engine::ObjectRef<Engine::Image> ComicImage;
    Engine::ObjectRef<Engine::GameObject> LockFrame;
    std::array<Engine::ObjectRef<Engine::Image>, ICON_COUNT> IconList;
    Engine::ObjectRef<Engine::GameObject> ReadImage;

    MemoryComic data;
    std::shared_ptr<Engine::Sprite> comicSprite;

    void Create(const MemoryComic& entry);
    void SendComic();

    // The slot's own button, bound on the first fill of a copy.
    void BindTap();

    static constexpr auto REFS = Engine::Refs(&MemoryComicFrame::ComicImage, &MemoryComicFrame::LockFrame,
                                              &MemoryComicFrame::IconList, &MemoryComicFrame::ReadImage);

private:
    bool _bound = false;
    // Counts the entries this slot was given: a picture that answers for an earlier one (the slot
    // was recycled meanwhile) is dropped.
    int _shown = 0;
};

}  // namespace Page::Patrol
