#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Page::Gallan {

inline constexpr std::string_view GALLAN_STORY_LIST_TEMPLATE = "page/gallan_story_list/MainContent";
inline constexpr std::string_view GALLAN_VOICE_LIST_TEMPLATE = "page/gallan_voice_list/MainContent";
inline constexpr std::string_view GALLAN_MOVIE_LIST_TEMPLATE = "page/gallan_movie_list/MainContent";
inline constexpr std::string_view GALLAN_CARD_LIST_TEMPLATE = "page/gallan_card_list/MainContent";
inline constexpr std::string_view GALLAN_PROFILE_TEMPLATE = "page/gallan_profile/MainContent";

// The lists over the memory page: a list (or grid) in the middle and a filter toggle above it on
// the right; the card stories have their tabs on the left instead.
void BuildGallanStoryList(Engine::GameObject& root);
void BuildGallanVoiceList(Engine::GameObject& root);
void BuildGallanMovieList(Engine::GameObject& root);
void BuildGallanCardList(Engine::GameObject& root);
// The profile widget over the whole page.
void BuildGallanProfile(Engine::GameObject& root);

}  // namespace Page::Gallan
