#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "masterdata/records/DTOEventMaster.h"

namespace Engine {
class Image;
}
class ButtonBase;

namespace Page::MemoryTopScene {

// One event's banner on the memory event list.
class MemoryStoryEventListItem
    : public Engine::Copyable<MemoryStoryEventListItem, Platform::Scroller::CellView> {
public:
    using OnClick = std::function<void(const DTO::DTOEventMaster&)>;

    Engine::ObjectRef<Engine::Image> _image;
    Engine::ObjectRef<ButtonBase> _clickable;
    DTO::DTOEventMaster _eventMaster{};
    bool _isAddedOnClickEvent = false;

    // Shows `event` and asks for its banner; a banner that arrives after the cell was given
    // another event is dropped, and a failed one keeps the look the cell had.
    void SetData(const DTO::DTOEventMaster& event);
    // The first call installs the tap, which reports the event the cell shows at that moment.
    void AddOnClickEventOnce(OnClick onClick);
    // "partial/page/event/{type}{id}/textures/practice/practice_chapter_{id}_1".
    [[nodiscard]] static std::string GetImageName(const DTO::DTOEventMaster& event);

protected:
    void OnDestroy() override;

private:
    std::uint64_t _showing = 0;

public:
    static constexpr auto REFS =
        Engine::Refs(&MemoryStoryEventListItem::_image, &MemoryStoryEventListItem::_clickable);
};

}  // namespace Page::MemoryTopScene
