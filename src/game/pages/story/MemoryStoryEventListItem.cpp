/*
 * Shows one event's banner in a recycled scroller cell. SetData stores the event and starts an
 * image load whose result counts only while that fill is still the latest. The tap handler is
 * installed once and reads the stored event when it runs, so it stays right across refills.
 */
#include "pages/story/MemoryStoryEventListItem.h"

#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "front/QuestStaticClass.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"

namespace Page::MemoryTopScene {

std::string MemoryStoryEventListItem::GetImageName(const DTO::DTOEventMaster& event) {
    const std::string id = std::to_string(event.id);
    return "partial/page/event/" + QuestStaticClass::GetEventPathName(event.id) + "/textures/practice" +
           "/practice_chapter_" + id + "_1";
}

void MemoryStoryEventListItem::SetData(const DTO::DTOEventMaster& event) {
    _eventMaster = event;
    // Numbers each fill. If fill 1 asks for event A and fill 2 for event B, A's late result
    // carries 1, finds 2 and is dropped.
    const std::uint64_t showing = ++_showing;
    if (!_image) return;
    Engine::ObjectRef<MemoryStoryEventListItem> self(this);
    FacadeBundles::Load(
        GetImageName(event),
        [self, showing](const FacadeBundles::Data& data) {
            auto* cell = self.Get();
            // A recycled cell may show another event by now.
            if (!cell || cell->_showing != showing || !cell->_image) return;
            auto sprite = FacadeBundles::FirstSprite(data);
            if (!sprite) return;
            cell->_image->SetSprite(sprite);
            auto color = cell->_image->GetColor();
            // Made opaque only after a sprite is set, so an image that starts transparent stays
            // unseen until its banner arrives.
            color.a = 1.0f;
            cell->_image->SetColor(color);
        },
        [](const std::string&) {});
}

void MemoryStoryEventListItem::AddOnClickEventOnce(OnClick onClick) {
    // The flag is set only when a button exists, so a call made without one doesn't use up the
    // single installation.
    if (_isAddedOnClickEvent || !_clickable) return;
    _isAddedOnClickEvent = true;
    Engine::ObjectRef<MemoryStoryEventListItem> self(this);
    _clickable->onClick.AddListener([self, onClick = std::move(onClick)] {
        if (auto* cell = self.Get(); cell && onClick) onClick(cell->_eventMaster);
    });
}

void MemoryStoryEventListItem::OnDestroy() {
    // Makes loads still under way fail the number check, so they no longer touch the image.
    ++_showing;
    if (_clickable) _clickable->onClick.RemoveAllListeners();
}

}  // namespace Page::MemoryTopScene
