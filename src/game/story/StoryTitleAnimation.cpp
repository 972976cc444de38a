/*
 * Fills the story title card from a story id and moves a story's opening and closing pieces into
 * place. Create cuts the numbers off the end of the id as the story type asks, then sets the
 * labels, title material, sprite and kind line. The slide is separate and runs on enable, so the
 * caller fills the card first and switches its object on afterwards.
 */
#include "story/StoryTitleAnimation.h"

#include <charconv>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/StoryEventMasterMasterAccessor.h"
#include "model/LocalData.h"
#include "story/StoryManager.h"

namespace Zelvin::Game::Story {

namespace {

// Characters [from, from + count) of text, empty where they do not exist.
std::string Piece(const std::string& text, int from, int count) {
    // A short id leads to a negative start: three characters give length - 4 = -1 and so an empty
    // story number.
    if (from < 0 || from >= static_cast<int>(text.size())) return {};
    return text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(count));
}

// A number shown as "{0}" (leading zeros drop); empty stays empty, no number shows as it is.
std::string AsNumber(const std::string& text) {
    if (text.empty()) return {};
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "07" gives "7", while "1a" or an
    // overflowing run of digits comes back unchanged.
    if (error != std::errc() || end != text.data() + text.size()) return text;
    return std::to_string(value);
}

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

}  // namespace

void StoryTitleAnimation::OnEnable() {
    // The slide starts from wherever the card stands, so it also brings back a card that ClickNext
    // has moved out to the side.
    Platform::Tween::LocalMoveX(GetTransform(), 0.0F, SLIDE_TIME);
}

void StoryTitleAnimation::Create(const std::string& storyId, const std::string& chapterId, int charaId,
                                 const std::string& title, EnumList::StoryType storyType) {
    (void)chapterId;
    const int length = static_cast<int>(storyId.size());
    std::string story;
    std::string chapter;
    std::shared_ptr<Engine::Material> font;
    switch (storyType) {
        case EnumList::StoryType::Main:
            // The last four characters hold both numbers: "10203" gives story "02" and chapter
            // "03", shown as 2 and 3.
            story = Piece(storyId, length - 4, 2);
            chapter = Piece(storyId, length - 2, 2);
            font = MaterialMain;
            break;
        case EnumList::StoryType::Love:
            // Here the chapter has one digit: "10123" gives story 12 and chapter 3.
            story = Piece(storyId, length - 3, 2);
            chapter = Piece(storyId, length - 1, 1);
            font = MaterialLove;
            break;
        case EnumList::StoryType::Event: {
            int eventId = 0;
            if (StoryManager::Exists() && StoryManager::Instance()->param)
                eventId = StoryManager::Instance()->param->eventId;
            int id = 0;
            (void)std::from_chars(storyId.data(), storyId.data() + storyId.size(), id);
            // The number shown is looked up by event and id; either key stays 0 when there is no
            // story parameter or the id does not start with a number.
            story = MasterDataAccessor::storyEventMaster->Find(eventId, id).storyNumber;
            chapter = "0";
            if (auto* live = ChapterId.Get()) live->GetGameObject()->SetActive(false);
            break;
        }
        case EnumList::StoryType::TUTORIAL:
            story = "0";
            chapter = Piece(storyId, length - 1, 1);
            break;
        default:
            chapter = Piece(storyId, length - 1, 1);
            break;
    }
    SetText(StoryId, AsNumber(story));
    SetText(ChapterId, AsNumber(chapter));
    if (font) {
        if (auto* live = TitleText.Get()) live->material = font;
    }
    const int image = storyType == EnumList::StoryType::TUTORIAL ? 0 : static_cast<int>(storyType);
    // The story type's value is the sprite's index; a value outside the list or an empty slot
    // keeps the sprite the card already has.
    if (auto* card = GetGameObject()->GetComponent<Engine::Image>();
        card && image >= 0 && image < static_cast<int>(ImageList.size()) &&
        ImageList[static_cast<std::size_t>(image)]) {
        card->SetSprite(ImageList[static_cast<std::size_t>(image)]);
    }
    if (storyType == EnumList::StoryType::Love) {
        SetText(StoryType, MasterDataAccessor::chara->Find(charaId).name);
    } else {
        // find is used because operator[] would add an entry for a type the map lacks.
        const auto label = typeText.find(storyType);
        SetText(StoryType, label == typeText.end() ? std::string() : label->second);
    }
    SetText(TitleText, title);
}

void StoryEndAnimation::Start() {
    if (auto* cutIn = CutIn.Get()) {
        Platform::Tween::LocalMove(cutIn->GetTransform(), {0.0F, 0.0F, 0.0F}, 0.4F)
            .SetEase(Platform::Tween::Ease::InOutQuad);
    }
}

}  // namespace Zelvin::Game::Story
