#pragma once

namespace Engine {
class GameObject;
}

namespace Components {

class MissionIcon;
class MissionListItem;
class SyncroIcon;
class SyncroTalk;

// The quest widgets that the quest pages and the result page place, each made hidden under
// `root` as the part the page copies.
MissionIcon* BuildMissionIcon(Engine::GameObject& root);
SyncroIcon* BuildSyncroIcon(Engine::GameObject& root);
SyncroTalk* BuildSyncroTalk(Engine::GameObject& root);
MissionListItem* BuildMissionRow(Engine::GameObject& root);

}  // namespace Components
