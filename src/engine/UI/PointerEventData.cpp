/*
 * Resolves the stored camera reference at each call, from the current or the press raycast.
 */
#include "UI/PointerEventData.h"

#include "UI/Camera.h"

namespace Engine {

Camera* PointerEventData::EnterEventCamera() const {
    return pointerCurrentRaycast.eventCamera.Get();
}

Camera* PointerEventData::PressEventCamera() const {
    return pointerPressRaycast.eventCamera.Get();
}

}  // namespace Engine
