#pragma once

#include <string_view>

#include "Math/Vector.h"

namespace Engine {
class GameObject;
}

namespace Components::StoryListItem {

class StoryListItem;
class StoryListHeading;
class VoiceListItem;
class MovieListCell;

inline constexpr std::string_view STORY_LIST_ITEM_TEMPLATE = "components/story/StoryListItem";
inline constexpr std::string_view STORY_LIST_HEADING_TEMPLATE = "components/story/StoryListHeading";
inline constexpr std::string_view VOICE_LIST_ITEM_TEMPLATE = "components/story/VoiceListItem";
inline constexpr std::string_view MOVIE_LIST_CELL_TEMPLATE = "components/story/MovieListCell";

inline constexpr Engine::Vector2 STORY_ROW{860.0f, 80.0f};
inline constexpr int MOVIE_ITEMS_PER_ROW = 3;

// The cells of the story, voice and movie lists, built inactive under `parent` for the owning
// list to copy.
StoryListItem* BuildStoryListItem(Engine::GameObject& parent, Engine::Vector2 size = STORY_ROW);
StoryListHeading* BuildStoryListHeading(Engine::GameObject& parent, Engine::Vector2 size = STORY_ROW);
VoiceListItem* BuildVoiceListItem(Engine::GameObject& parent, Engine::Vector2 size = STORY_ROW);
MovieListCell* BuildMovieListCell(Engine::GameObject& parent, Engine::Vector2 size = {860.0f, 180.0f});
// The same with `itemsPerRow` movies a row.
MovieListCell* BuildMovieListCell(Engine::GameObject& parent, Engine::Vector2 size, int itemsPerRow);

// The same cells as templates of their own, by the names above.
void RegisterStoryListTemplates();

}  // namespace Components::StoryListItem
