#pragma once

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/Chara.h"

namespace Engine {
class Image;
}

namespace Page::Gallan {

// One character of the memory page's carousel: its member picture.
class GallanMemberCell : public Engine::Copyable<GallanMemberCell, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Engine::Image> _memberImage;

    void SetData(Logic::Chara chara);

    static constexpr auto REFS = Engine::Refs(&GallanMemberCell::_memberImage);
};

}  // namespace Page::Gallan
