#pragma once

#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "app/EnumList.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

namespace Components {

// What a partner icon needs of a figure of the practice play: whose it is and its attribute.
class ISyncroFigure {
public:
    virtual ~ISyncroFigure() = default;
    [[nodiscard]] virtual int SyncroCharaId() const = 0;
    [[nodiscard]] virtual Zelvin::Game::EnumList::AttributeType SyncroAttribute() const = 0;
};

// A partner's face in its attribute frame (Mentality, Beauty, Vitality).
class SyncroIcon : public Engine::Copyable<SyncroIcon, Engine::Behaviour> {
public:
    static constexpr const char* ICON_BUNDLE = "initial/textures/page/ingame/icon";

    Engine::ObjectRef<Engine::Image> _charaIcon;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _attrList;

    // The face is set once its bundle has loaded; a load error leaves the image as it was.
    void Initialize(int charaId, Zelvin::Game::EnumList::AttributeType attribute);
    // The same for a figure on the play screen.
    void Initialize(const ISyncroFigure& chara);
    void SetAttribute(Zelvin::Game::EnumList::AttributeType attribute);
    void SetIcon(int charaId);
    // Puts the face "partner_<id>" of the icon bundle into `image` once loaded; errors are ignored.
    static void LoadFace(int charaId, Engine::Image* image);

    static constexpr auto REFS = Engine::Refs(&SyncroIcon::_charaIcon, &SyncroIcon::_attrList);
};

}  // namespace Components
