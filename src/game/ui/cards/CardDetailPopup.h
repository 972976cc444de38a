#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "ui/card/CardDetailPopup.h"

namespace Engine {
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace Engine

namespace Components {

// A held card's summary: level and experience bar, talent, stats, attribute and practice skill.
class CardDetailPopup : public Engine::Copyable<CardDetailPopup, ::CardDetailPopup> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/popup/carddetailpopup";

    Engine::ObjectRef<Engine::Slider> LevelSlider;
    std::vector<Engine::ObjectRef<Engine::GameObject>> AblilityGage;
    Engine::ObjectRef<Engine::Image> CharaIamge, AttributeImage;
    Engine::ObjectRef<Engine::Text> CardNameText, LevelText, HeartPwText, BeautyPwText, BodyPwText,
        SkillCommentText;
    std::vector<std::shared_ptr<Engine::Sprite>> AttributeImageList;

    void Create(const Card& card) override;
    // The experience bar: the share of the level's span reached; full where there is no span
    // (the last level of the table).
    [[nodiscard]] static float LevelFraction(int experience, int levelExperience, int nextLevelExperience);

    static constexpr auto REFS = Engine::Refs(
        &CardDetailPopup::LevelSlider, &CardDetailPopup::AblilityGage, &CardDetailPopup::CharaIamge,
        &CardDetailPopup::AttributeImage, &CardDetailPopup::CardNameText, &CardDetailPopup::LevelText,
        &CardDetailPopup::HeartPwText, &CardDetailPopup::BeautyPwText, &CardDetailPopup::BodyPwText,
        &CardDetailPopup::SkillCommentText);
};

}  // namespace Components
