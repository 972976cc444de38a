#pragma once

#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Chara.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
}  // namespace Engine

namespace Page::Gallan {

// One team's panel of the roster: its name picture and a cell per character, each with an unread
// badge; a cell opens that character's memory page.
class GallanTeam : public Engine::Copyable<GallanTeam, Engine::Behaviour> {
public:
    static constexpr const char* PICTURE_BUNDLE = "initial/textures/page/gallan";
    static constexpr const char* PICTURE_FORMAT = "chara{0:D2}";
    static constexpr const char* BADGE_FRAME = "badgeFrame";
    static constexpr const char* BADGE = "Badge";

    Engine::ObjectRef<Engine::Image> _teamName;
    // Name pictures by position: team n takes the n-th.
    std::vector<std::shared_ptr<Engine::Sprite>> _teamSprite;
    Engine::ObjectRef<Engine::GameObject> _listContent;
    Engine::ObjectRef<Engine::GameObject> _charaPrefab;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _charaList;
    bool hasUnread = false;

    void Initialize(int teamId);
    void SetBadge(int charaId, Engine::GameObject& cell);
    [[nodiscard]] static bool HasUnreadStory(Logic::Chara& chara);
    [[nodiscard]] static bool HasUnreadVoice(Logic::Chara& chara);
    [[nodiscard]] const std::vector<Engine::ObjectRef<Engine::GameObject>>& CharaList() const {
        return _charaList;
    }

    static constexpr auto REFS =
        Engine::Refs(&GallanTeam::_teamName, &GallanTeam::_listContent, &GallanTeam::_charaPrefab,
                     Engine::RunTime(&GallanTeam::_charaList));

private:
    static void OpenMemory(int charaId);
};

}  // namespace Page::Gallan
