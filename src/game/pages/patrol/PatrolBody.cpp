/*
 * Instantiates a popup body and centres it.
 */
#include "pages/patrol/PatrolBody.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"

namespace Page::Patrol {

Engine::GameObject* CloneBody(Engine::GameObject* bodyTemplate) {
    if (!bodyTemplate) return nullptr;
    auto* body = Engine::Instantiate(bodyTemplate);
    if (auto* rt = body ? body->GetTransform()->AsRect() : nullptr) {
        // Both anchors go to the middle before the offset is set, since the offset is measured
        // from them; the template's own placement no longer counts.
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
    }
    if (body) body->SetActive(true);
    return body;
}

}  // namespace Page::Patrol
