#pragma once

#include <string>
#include <vector>

#include "Animation/AnimationTrack.h"

// Property tracks for UI widgets, for controllers authored by templates. Each writes the first
// matching component of the object at `path`; an object without one is left alone.
namespace Engine::UITracks {

// CanvasGroup::alpha.
AnimationTrack CanvasGroupAlpha(std::string path, AnimationCurve curve);
// The colour of a Graphic (Image, Text, ...).
AnimationTrack GraphicColor(std::string path, std::vector<TrackKey<Color>> keys);
// Only the alpha of a Graphic's colour.
AnimationTrack GraphicAlpha(std::string path, AnimationCurve curve);

}  // namespace Engine::UITracks
