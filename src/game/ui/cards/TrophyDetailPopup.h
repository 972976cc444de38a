/*
 * Declares the body of the title popup on top of a global class with the same name, whose SetData
 * it overrides. The base is written with a leading :: because the plain name would mean the class
 * being declared.
 */
#pragma once

#include <string_view>

#include "Core/Object.h"
#include "ui/trophy/TrophyDetailPopup.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Components {

class TrophyIcon;

// The body of a title's detail popup: its icon, its name (hidden while locked) and its condition.
class TrophyDetailPopup : public Engine::Copyable<TrophyDetailPopup, ::TrophyDetailPopup> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/popup/trophydetailpopup";
    static constexpr const char* LOCKED_NAME = "？？？";

    Engine::ObjectRef<Engine::Transform> _trophyIconArea;
    Engine::ObjectRef<TrophyIcon> _trophyIconPrefab;
    // Empty until SetData makes the icon; REFS marks it RunTime, unlike the references that
    // BuildTemplate fills.
    Engine::ObjectRef<TrophyIcon> _trophyIcon;
    Engine::ObjectRef<Engine::Text> _trophyNameText;
    Engine::ObjectRef<Engine::Text> _trophyConditionText;

    void SetData(int trophyMasterId, bool isLocked) override;

    static void BuildTemplate(Engine::GameObject& root);

    static constexpr auto REFS =
        Engine::Refs(&TrophyDetailPopup::_trophyIconArea, &TrophyDetailPopup::_trophyIconPrefab,
                     Engine::RunTime(&TrophyDetailPopup::_trophyIcon), &TrophyDetailPopup::_trophyNameText,
                     &TrophyDetailPopup::_trophyConditionText);
};

}  // namespace Components
