/*
 * Builds the tracks that animate canvas groups and graphics. Each function pairs a property label
 * with a setter that looks the component up afresh on every call, so a component added or removed
 * between calls is handled.
 */
#include "Animation/UITracks.h"

#include "Core/GameObject.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"

namespace Engine::UITracks {

AnimationTrack CanvasGroupAlpha(std::string path, AnimationCurve curve) {
    return AnimationTrack::FloatProperty(
        std::move(path), "CanvasGroup.alpha",
        [](GameObject& target, float alpha) {
            if (auto* group = target.GetComponent<CanvasGroup>()) group->alpha = alpha;
        },
        std::move(curve));
}

AnimationTrack GraphicColor(std::string path, std::vector<TrackKey<Color>> keys) {
    return AnimationTrack::ColorProperty(
        std::move(path), "Graphic.color",
        [](GameObject& target, Color color) {
            if (auto* graphic = target.GetComponent<Graphic>()) graphic->SetColor(color);
        },
        std::move(keys));
}

AnimationTrack GraphicAlpha(std::string path, AnimationCurve curve) {
    return AnimationTrack::FloatProperty(
        std::move(path), "Graphic.color.a",
        [](GameObject& target, float alpha) {
            // Reads the whole colour and writes it back through SetColor, so red, green and blue
            // keep whatever values they had just before this call.
            if (auto* graphic = target.GetComponent<Graphic>()) {
                Color c = graphic->GetColor();
                c.a = alpha;
                graphic->SetColor(c);
            }
        },
        std::move(curve));
}

}  // namespace Engine::UITracks
