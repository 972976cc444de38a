/*
 * Fills a popup body with the figures of one held card. Create works on a copy, derives the level
 * cap and the bar position from card and master data, and writes the results into the widget
 * references. Missing texts, slider, pips or attribute image are skipped.
 */
#include "ui/cards/CardDetailPopup.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/CardLevelMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/Card.h"
#include "model/CardStaticClass.h"
#include "ui/cards/ExpGauge.h"

namespace Components {
namespace {

constexpr int TALENT_LEVELS = 5;
constexpr int CAP_WITHOUT_TALENT = 20;

void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

// Rich text: the caption in the given colour, two spaces, then the value in white.
std::string StatText(const char* colour, const char* caption, int value) {
    return std::string("<color=") + colour + ">" + caption + "</color>  <color=white>" +
           std::to_string(value) + "</color>";
}

}  // namespace

float CardDetailPopup::LevelFraction(int experience, int levelExperience, int nextLevelExperience) {
    return ExpGauge::Fraction(experience, levelExperience, nextLevelExperience);
}

void CardDetailPopup::Create(const Card& held) {
    Card card = held;
    SetText(CardNameText, "【" + card.Series() + "】 " + card.Name());
    // Each talent step lifts the cap by 5 from a base of MaxLevel - 20: MaxLevel 80 with talent 2
    // gives 80 + 10 - 20 = 70.
    const int cap = card.MaxLevel() + TALENT_LEVELS * card.talent - CAP_WITHOUT_TALENT;
    SetText(LevelText, "Lv.  <size=26><color=#7dc7cb>" + std::to_string(card.Level()) + "</color></size>/" +
                           std::to_string(cap));
    // Stays 0 when the table has no row for the card's level.
    int levelExperience = 0;
    for (const auto& row : Zelvin::Game::MasterDataAccessor::cardLevel->All())
        if (row.id == card.Level()) levelExperience = row.totalExperience;
    if (auto* slider = LevelSlider.Get())
        slider->SetValueWithoutNotify(LevelFraction(card.experience, levelExperience, card.NextLevelEp()));
    // Talent 2 switches on entries 0 and 1 and switches the rest off.
    for (std::size_t i = 0; i < AblilityGage.size(); ++i)
        if (auto* pip = AblilityGage[i].Get()) pip->SetActive(static_cast<int>(i) < card.talent);
    AC::SetSprite(AC::SpriteType::CardL, card.CardImageId(), CharaIamge.Get());
    SetText(HeartPwText, StatText("#ffdf5f", "心", card.Mentality()));
    SetText(BeautyPwText, StatText("#ff7495", "美", card.Beauty()));
    SetText(BodyPwText, StatText("#7cbaff", "体", card.Vitality()));
    const int attribute = card.Master().attribute;
    // Attributes count from 1, the list from 0; a value outside the list leaves the image as it
    // was.
    if (auto* image = AttributeImage.Get())
        if (attribute >= 1 && attribute <= static_cast<int>(AttributeImageList.size()))
            image->SetSprite(AttributeImageList[attribute - 1]);
    SetText(SkillCommentText, CardStaticClass::SetPracticeSkillDiscriptionToInfo(card));
}

}  // namespace Components
