/*
 * Plays the title picture for the row with id 1 and reports back after a fixed delay on every row.
 * The animation and the callback run on separate timers, so the caller does not wait for the
 * picture to be hidden.
 */
#include "pages/patrol/PatrolStartImageController.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"

namespace Page::Patrol {
namespace {
namespace Tween = Platform::Tween;
constexpr const char* START_SOUND = "mimawari_story";
}  // namespace

void PatrolStartImageController::StartAction(const PatrolEventData& eventData, Callback callback) {
    const std::size_t index = isComplete ? 1 : 0;
    if (image && index < startImageList.size() && startImageList[index])
        image->SetSprite(startImageList[index]);
    if (eventData.id == 1) {
        // The object is switched on only after it has shrunk to zero, so it does not flash at full
        // size before the bounce. The steps hold an ObjectRef and look it up again, since the
        // object may be destroyed between them.
        auto* go = GetGameObject();
        Engine::ObjectRef<Engine::GameObject> object(go);
        Tween::Scale(go->GetTransform(), 0.0f, SHRINK_TIME).OnComplete([object] {
            auto* shown = object.Get();
            if (!shown) return;
            shown->SetActive(true);
            Tween::Scale(shown->GetTransform(), 1.0f, BOUNCE_TIME)
                .SetEase(Tween::Ease::OutBounce)
                .OnStart([] {
                    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance())
                        sound->PlaySound(Zelvin::Game::Sound::CueSheetNames::GAME_SE, START_SOUND);
                })
                .OnComplete([object] {
                    Tween::Tweens::DelayedCall(
                        HIDE_AFTER,
                        [object] {
                            if (auto* hidden = object.Get()) hidden->SetActive(false);
                        },
                        true);
                });
        });
    }
    // Counted from the start of the call, this fires at 1.0 seconds. The bounce ends at about 1.01
    // and the picture is hidden at about 1.16, so the next step can begin while it still shows.
    Tween::Tweens::DelayedCall(
        BOUNCE_TIME,
        [callback = std::move(callback)] {
            if (callback) callback();
        },
        true);
}

}  // namespace Page::Patrol
