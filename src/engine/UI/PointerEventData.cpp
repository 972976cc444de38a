#include "UI/PointerEventData.h"

#include "UI/Camera.h"

namespace Engine {

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.eventCamera.Get();
}

Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.eventCamera.Get();
}

}  // namespace Engine
