/*
 * Runs the inherited scaling on each update and, on the first, pins the picture's right edge to
 * the middle of its parent's right edge.
 */
#include "pages/rehearsal/RehearsalDetailBackgroundAutoScaler.h"

#include "Core/RectTransform.h"

namespace Page::Rehearsal {

void RehearsalDetailBackgroundAutoScaler::Update() {
    Other::BackgroundAutoScaler::Update();
    if (!_isFirstFrame) return;
    _isFirstFrame = false;
    auto* rect = GetTransform()->AsRect();
    if (!rect) return;
    rect->SetAnchorMin({1.0f, 0.5f});
    rect->SetAnchorMax({1.0f, 0.5f});
    rect->SetPivot({1.0f, 0.5f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Page::Rehearsal
