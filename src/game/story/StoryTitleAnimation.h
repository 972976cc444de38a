/*
 * Declares the two animated pieces around a story: the title card, filled through Create and moved
 * on enable, and the end cut-in, moved on start. Their object references are listed in REFS, while
 * sprites, materials and kind texts are plain members.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Material.h"
#include "Assets/Sprite.h"
#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/EnumList.h"
#include "story/StoryFixture.h"

namespace Engine {
class Text;
}

namespace Zelvin::Game::Story {

// The story title card: story and chapter numbers, kind, title; it slides in whenever shown.
class StoryTitleAnimation : public Engine::WithRefs<StoryTitleAnimation, StoryFixture> {
public:
    static constexpr float SLIDE_TIME = 0.4F;

    Engine::ObjectRef<Engine::Text> StoryId, ChapterId, StoryType, TitleText;
    // Indexed by the StoryType value; TUTORIAL shares slot 0.
    std::vector<std::shared_ptr<Engine::Sprite>> ImageList;
    // Material of the title text for Love and Main stories; other types keep the material the text
    // has.
    std::shared_ptr<Engine::Material> MaterialLove, MaterialMain;
    // Love is empty because its line shows the character's name instead; a type without an entry
    // gives an empty line.
    std::map<EnumList::StoryType, std::string> typeText = {
        {EnumList::StoryType::Main, "メインストーリー"}, {EnumList::StoryType::Love, ""},
        {EnumList::StoryType::Card, "Card Story"},       {EnumList::StoryType::Kizuna, "Event Story"},
        {EnumList::StoryType::Event, "Event Story"},     {EnumList::StoryType::TUTORIAL, "TUTORIAL Story"}};

    static constexpr auto REFS =
        Engine::Refs(&StoryTitleAnimation::StoryId, &StoryTitleAnimation::ChapterId,
                     &StoryTitleAnimation::StoryType, &StoryTitleAnimation::TitleText);

    // Both numbers are read from the end of storyId; charaId matters for Love stories alone.
    void Create(const std::string& storyId, const std::string& chapterId, int charaId,
                const std::string& title, EnumList::StoryType storyType);

protected:
    void OnEnable() override;
};

// Slides the end cut-in into place when it starts.
class StoryEndAnimation : public Engine::WithRefs<StoryEndAnimation, StoryFixture> {
public:
    Engine::ObjectRef<Engine::GameObject> CutIn;

    static constexpr auto REFS = Engine::Refs(&StoryEndAnimation::CutIn);

protected:
    void Start() override;
};

}  // namespace Zelvin::Game::Story
