#pragma once

#include <string>

#include "Base/Result.h"
#include "content/ContentBuilder.h"
#include "content/ContentIndex.h"

namespace Tools {

inline constexpr std::string_view SOURCE_INDEX_FILE = CONTENT_INDEX_FILE;
inline constexpr std::string_view SOURCE_SETTINGS_FILE = "setting.json";
inline constexpr std::string_view SOURCE_MASTER_FOLDER = "master";
inline constexpr std::string_view SOURCE_STORY_FOLDER = "stories";
inline constexpr std::string_view STORY_BUNDLE_PREFIX = "partial/script/story/";
inline constexpr std::string_view STORY_SCRIPT_ASSET = "script";

// Reads a content source folder:
//   content.json  {"resourceRoot", "resourceVersions": [...], "master": bool, "bundles": [...]}
//   pages/<feature>.json  {"bundles": [...]}, appended in file-name order (ContentIndex.h)
//   setting.json  the settings file, "{host}" standing for the content host
//   master/<folder>/<name>.csv    master tables, keyed "<folder>/<name>", header = column names
//   master/<folder>/<name>.bytes  ready master tables
//   stories/<kind>/<id>.csv       story scripts, one partial bundle each
//   sound.json                    the dev cue sheets (SoundContent.h); a content with master
//                                 tables must hold every sheet and cue the client names
// Each bundle: {"name", "catalogue", "type" (default "assetBundle"), "dependencies": [...],
// "assets": [...]} or, for "raw", {"file"} or {"text"}. Each asset: {"name", "kind", ...} with
// "text" or "file" for data kinds, "width"/"height"/"color" for a generated texture, "texture"
// (an earlier texture's name), "rect", "pivot", "pixelsPerUnit" for sprites, "template",
// "format", "properties". File paths are relative to the folder and stay inside it.
Engine::Result<ContentBuilder> LoadContentSource(const std::string& folder, ContentOptions options);

}  // namespace Tools
