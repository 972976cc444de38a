#include "ui/effects/CurtainMove.h"

#include "Core/GameObject.h"
#include "Tween/Shortcuts.h"

void CurtainMove::Start() {
    auto* button = nextButton.Get();
    if (!button) {
        isFinish = true;
        return;
    }
    Engine::ObjectRef<CurtainMove> self(this);
    Platform::Tween::LocalMoveX(button->GetTransform(), 0.0f, MOVE_TIME).OnComplete([self] {
        if (auto* p = self.Get()) p->isFinish = true;
    });
}

void CurtainMove::NextAction() {
    if (!isFinish) return;
    // Cleared now, not when the tween first steps, so a second tap in this frame does nothing.
    isFinish = false;
    Engine::ObjectRef<CurtainMove> self(this);
    Platform::Tween::LocalMoveX(GetTransform(), OPEN_X, MOVE_TIME)
        .OnStart([self] {
            auto* p = self.Get();
            if (p && p->onOpen) p->onOpen();
        })
        .OnComplete([self] {
            if (auto* p = self.Get()) Engine::Object::Destroy(p->GetGameObject());
        });
}
