#pragma once

// Skeleton data: one JSON object, the bytes of a skeleton data asset in a bundle.
//
// {
//   "skeleton": {"name": "chara_01"},
//   "bones": [                       parents before children; the first bone is the root
//     {"name": "root"},
//     {"name": "body", "parent": "root", "x": 0, "y": 40, "rotation": 0, "scaleX": 1, "scaleY": 1}
//   ],
//   "slots": [                       draw order, back to front
//     {"name": "body", "bone": "body", "color": "FFFFFFFF", "attachment": "body"}
//   ],
//   "skins": [                       "default" is used when no skin is chosen
//     {"name": "default", "attachments": {
//        "body": {"body": {"region": "body", "x": 0, "y": 0, "rotation": 0,
//                          "width": 40, "height": 60, "scaleX": 1, "scaleY": 1}}}}
//   ],
//   "atlases": [                     each page is drawn with the material named after it
//     {"name": "chara_01_atlas", "pages": [
//        {"material": "chara_Material", "width": 256, "height": 256, "texture": "chara"}],
//      "regions": [{"name": "body", "page": 0, "x": 0, "y": 0, "width": 64, "height": 96}]}
//   ],
//   "animations": {
//     "00_reset": {"duration": 0},
//     "12_wait_1": {"duration": 1.0,
//       "bones": {"body": {
//          "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 10}],
//          "translate": [{"time": 0, "x": 0, "y": 0}],
//          "scale": [{"time": 0, "x": 1, "y": 1}]}},
//       "slots": {"body": {
//          "color": [{"time": 0, "color": "FFFFFFFF"}],
//          "attachment": [{"time": 0.5, "name": null}]}},
//       "events": [{"time": 0.25, "name": "step"}]}
//   }
// }
//
// Units: positions in figure units (y up), angles in degrees counter-clockwise, colours as RRGGBBAA
// hex. Keys between two keyframes interpolate linearly; a key may say "curve": "stepped" to
// hold its value. Bone timelines are relative to the setup pose: rotate adds to the setup
// rotation, translate to the setup position, scale multiplies the setup scale. Slot timelines set
// the colour and the attachment outright; a null attachment hides the slot.
// A region's image is its rectangle of the page (pixels, top-left origin); a region attachment is
// a quad of width x height centred on its offset in its bone's space.
//
// Tracks and completion (AnimationState): tracks are applied in index order, each over what the
// lower ones left, so a higher track overrides the bones it keys. An entry completes once, when a
// non-looping entry of an animation longer than zero reaches its end; looping entries, empty
// entries and zero-length animations (poses such as "00_reset") never complete. The completion
// notice is the state's: one handler hears every track, and gets the entry that completed.

namespace Platform::Skeleton {

inline constexpr const char* DEFAULT_SKIN = "default";

}  // namespace Platform::Skeleton
