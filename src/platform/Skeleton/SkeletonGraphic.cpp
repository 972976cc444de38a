#include "Skeleton/SkeletonGraphic.h"

#include "Time/Time.h"

namespace Platform::Skeleton {

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    Initialize(false);
}

void SkeletonGraphic::Update() {
    Step(Engine::Time::DeltaTime());
}

}  // namespace Platform::Skeleton
