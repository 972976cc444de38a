#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOGachaBundle.h"
#include "masterdata/records/DTOGachaOddsRarity.h"
#include "masterdata/records/DTOGachaOddsReward.h"

namespace Engine {
class ContentSizeFitter;
class GameObject;
class Sprite;
class Transform;
class VerticalLayoutGroup;
}  // namespace Engine

namespace Page::Gacha {

class GachaMasterManager;

// The "提供割合" tab: per card bundle of the gacha, the odds by rarity and the odds of every reward.
class GachaRatePopup : public Engine::Copyable<GachaRatePopup, Engine::Behaviour> {
public:
    static constexpr const char* RARITY_TITLE_FORMAT = "■{0} 提供割合";
    static constexpr const char* CARD_OPEN_FORMAT = "{0} 排出カード一覧▼";
    static constexpr const char* CARD_CLOSED_FORMAT = "{0} 排出カード一覧▶";

    Engine::ObjectRef<Engine::Transform> oddsParent;
    Engine::ObjectRef<Engine::GameObject> _raritySectionTemplate, _rarityLineTemplate, _cardSectionTemplate,
        _cardLineTemplate;
    std::shared_ptr<Engine::Sprite> whiteCellSprite, grayCellSprite;
    bool isFirstEnabled = true;

    void Initialize(int gachaMasterId, const GachaMasterManager& gachaMasterManager);
    void CreateRarityOddsObjects(const DTO::DTOGachaBundle& bundle,
                                 std::vector<DTO::DTOGachaOddsRarity> rarityOddsList);
    void CreateCardOddsObjects(const DTO::DTOGachaBundle& bundle,
                               const std::vector<DTO::DTOGachaOddsRarity>& rarityOddsList,
                               const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList);

    // The sum of the pickup weights of each rarity.
    [[nodiscard]] static std::map<int, float> MakeSumPickupMultiplierEachRarity(
        const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList);
    // A reward's rate in percent, in single precision and cut to two decimals; 0 (and a log line)
    // when its rarity weighs nothing or has no rate.
    [[nodiscard]] static float RewardRate(const DTO::DTOGachaOddsReward& reward,
                                          const std::map<int, float>& sums,
                                          const std::vector<DTO::DTOGachaOddsRarity>& rarityOddsList);
    // "{0}%" with the shortest form of the number (3 reads 3%, 0.5 reads 0.5%).
    [[nodiscard]] static std::string PercentText(float rate);
    // The reward's name as a line shows it: "【series】 chara" for a card, " name" for a currency,
    // point or item; none for other assets (the line is not shown).
    [[nodiscard]] static std::optional<std::string> RewardName(const DTO::DTOGachaOddsReward& reward);
    [[nodiscard]] static std::string AttributeText(int attribute);
    // Puts the shown children of `parent` one under another from its top, each centred, and gives
    // back their height (`parent` takes it with `resize`); with `nested` (and for a child named
    // "Layout") each child's own children are stacked first.
    static float Stack(Engine::Transform& parent, bool nested, bool resize);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Relayout();

public:
    static constexpr auto REFS =
        Engine::Refs(&GachaRatePopup::oddsParent, &GachaRatePopup::_raritySectionTemplate,
                     &GachaRatePopup::_rarityLineTemplate, &GachaRatePopup::_cardSectionTemplate,
                     &GachaRatePopup::_cardLineTemplate);
};

}  // namespace Page::Gacha
