#pragma once

namespace Engine {
class GameObject;
}

namespace Components {

class MissionIcon;
class MissionListItem;
class SyncroIcon;
class SyncroTalk;

// Hidden parts that the quest and play pages copy: made under `root`, laid out at their own size.
MissionIcon* MissionIconTemplate(Engine::GameObject& root);
// A partner's face in its attribute frame.
SyncroIcon* SyncroIconTemplate(Engine::GameObject& root);
// The stage's partners and its synchro talk progress.
SyncroTalk* SyncroTalkTemplate(Engine::GameObject& root);
// A stage mission with its progress.
MissionListItem* MissionRowTemplate(Engine::GameObject& root);

}  // namespace Components
