#pragma once

// Movie files the player reads.
//
// A movie is any container FFmpeg's demuxers read (the dev content uses WebM with VP9 and Opus);
// the player looks at the bytes, never at the file name, so the content's ".usm" raw files are
// ordinary containers under that name.
//  - Picture: the container's best video stream. Frames are shown by their presentation time,
//    counted from the stream's start; between two frames the earlier one stays up.
//  - Sound: the best audio stream, if any, decoded whole while the movie prepares, resampled to
//    stereo 16-bit at the mixer's rate and played through the engine mixer from the start.
//  - Length: the container's duration, else the end of its last packet. A file whose packets end
//    clearly before that length (a cut download) is refused while it prepares.
//  - Size: at most 4096 x 4096 pixels.

namespace Platform::Movie {

inline constexpr int MAX_FRAME_SIZE = 4096;
// Packets may end this much before the stated length (encoders round it).
inline constexpr double LENGTH_TOLERANCE_SECONDS = 0.25;

}  // namespace Platform::Movie
