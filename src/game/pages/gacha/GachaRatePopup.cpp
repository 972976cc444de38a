/*
 * Builds the odds list of a gacha and keeps it laid out. Initialize walks the gacha's bundles and
 * adds two sections for each, a rarity table and a collapsible reward table, both cloned from
 * templates under oddsParent. Reward rates come from the pickup weights summed per rarity,
 * combined with that rarity's own rate. Positions are not set while building: Relayout does that
 * at the end of Initialize, after a toggle and on every Update, working from the objects' current
 * active state and heights.
 */
#include "pages/gacha/GachaRatePopup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Text/Format.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumList.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/CardSeriesMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/CurrencyMasterAccessor.h"
#include "masterdata/accessors/GachaBundleMasterAccessor.h"
#include "masterdata/accessors/ItemMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/PointMasterAccessor.h"
#include "pages/gacha/GachaMasterManager.h"
#include "ui/ButtonBase.h"

namespace Page::Gacha {
namespace {

using Zelvin::Game::MasterDataAccessor;
using AssetType = Zelvin::Game::EnumList::AssetType;

// Null when the path does not exist or the object there has no Text.
Engine::Text* TextAt(Engine::GameObject& root, std::string_view path) {
    auto* found = root.GetTransform()->Find(path);
    return found ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
}

// A missing label is skipped silently, so a template may leave out any of the named texts.
void SetTextAt(Engine::GameObject& root, std::string_view path, const std::string& text) {
    if (auto* label = TextAt(root, path)) label->SetText(text);
}

// Clones a template under `parent`; null if either is unset, which callers treat as "skip this
// section or line".
Engine::GameObject* Make(const Engine::ObjectRef<Engine::GameObject>& from, Engine::Transform* parent) {
    if (!from || !parent) return nullptr;
    auto* made = Engine::Instantiate(from.Get(), parent);
    // Activated explicitly, so the clone shows even if its template is kept inactive.
    if (made) made->SetActive(true);
    return made;
}

// Every image of a line but those under `skip` takes the row's cell picture.
void Paint(Engine::GameObject& line, const std::shared_ptr<Engine::Sprite>& sprite, std::string_view skip) {
    // Without a sprite the line keeps the pictures of its template.
    if (!sprite) return;
    auto* skipped = skip.empty() ? nullptr : line.GetTransform()->Find(skip);
    for (auto* image : line.GetComponentsInChildren<Engine::Image>(true)) {
        // The check covers the whole subtree, so images nested deeper under `skip` keep their own
        // sprites too.
        if (skipped && image->GetTransform()->IsChildOf(skipped)) continue;
        image->SetSprite(sprite);
    }
}

}  // namespace

std::map<int, float> GachaRatePopup::MakeSumPickupMultiplierEachRarity(
    const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList) {
    // A rarity's entry starts at 0 on first use; weights 1, 1 and 2 in one rarity give a sum of 4.
    std::map<int, float> sums;
    for (const auto& reward : rewardOddsList)
        sums[reward.rarity] += reward.pickupMultiplier;
    return sums;
}

// The rarity's rate is divided among its rewards in proportion to their weights.
float GachaRatePopup::RewardRate(const DTO::DTOGachaOddsReward& reward, const std::map<int, float>& sums,
                                 const std::vector<DTO::DTOGachaOddsRarity>& rarityOddsList) {
    const auto rarity =
        std::find_if(rarityOddsList.begin(), rarityOddsList.end(),
                     [&](const DTO::DTOGachaOddsRarity& row) { return row.rarity == reward.rarity; });
    const auto sum = sums.find(reward.rarity);
    // A reward whose rarity has no rate, or a rarity that weighs nothing, shows 0 % instead of NaN.
    if (rarity == rarityOddsList.end() || sum == sums.end() || !(sum->second > 0.0f)) {
        Engine::Debug::LogWarning("gacha: reward " + std::to_string(reward.id) + " of rarity " +
                                  std::to_string(reward.rarity) + " has no rate");
        return 0.0f;
    }
    // With weight 1, a rarity sum of 3 and a rarity rate of 10, the share is 0.333…, the
    // percentage 3.333…, and cutting 333.33… to 333 gives 3.33.
    const float share = reward.pickupMultiplier / sum->second;
    const float percent = share * rarity->rate;
    const float scaled = percent * 100.0f;
    // Cut rather than rounded, so the displayed rates of a rarity can add up to slightly less than
    // its own rate.
    return std::trunc(scaled) / 100.0f;
}

std::string GachaRatePopup::PercentText(float rate) {
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), rate);
    // to_chars writes no terminating null, so the string's end has to come from `written.ptr`.
    return std::string(buffer, written.ptr) + "%";
}

std::string GachaRatePopup::AttributeText(int attribute) {
    switch (attribute) {
        case 1:
            return "心";
        case 2:
            return "美";
        case 3:
            return "体";
        default:
            return "";
    }
}

// `assetId` decides which master table `referenceId` points into, so the same id can mean
// different things in two rows.
std::optional<std::string> GachaRatePopup::RewardName(const DTO::DTOGachaOddsReward& reward) {
    switch (static_cast<AssetType>(reward.assetId)) {
        case AssetType::CARD: {
            // A card row holds no display name of its own here; the text is joined from its series
            // and its character.
            const auto& card = MasterDataAccessor::card->Find(reward.referenceId);
            return Engine::Format("【{0}】 {1}", MasterDataAccessor::cardSeries->Find(card.seriesId).name,
                                  MasterDataAccessor::chara->Find(card.charaId).name);
        }
        case AssetType::CURRENCY:
            return " " + MasterDataAccessor::currency->Find(reward.referenceId).name;
        case AssetType::POINT:
            return " " + MasterDataAccessor::point->Find(reward.referenceId).name;
        case AssetType::ITEM:
            return " " + MasterDataAccessor::item->Find(reward.referenceId).name;
        default:
            // Tells CreateCardOddsObjects to leave the reward out of the list.
            return std::nullopt;
    }
}

// Adds sections for each bundle in turn, rarity table first, then reward table; the order of
// creation is the order on screen, because Stack goes by child index.
void GachaRatePopup::Initialize(int gachaMasterId, const GachaMasterManager&) {
    for (const auto& bundle : MasterDataAccessor::gachaBundle->All(gachaMasterId)) {
        const auto rarities = GachaMasterManager::GetGachaOddsRarity(bundle.id);
        CreateRarityOddsObjects(bundle, rarities);
        CreateCardOddsObjects(bundle, rarities, GachaMasterManager::GetGachaOddsReward(bundle.id));
    }
    // Cleared only once the sections exist, so an OnEnable that comes earlier does nothing.
    isFirstEnabled = false;
    Relayout();
}

// Takes the list by value because it sorts it; the caller's copy goes on to CreateCardOddsObjects
// in its original order.
void GachaRatePopup::CreateRarityOddsObjects(const DTO::DTOGachaBundle& bundle,
                                             std::vector<DTO::DTOGachaOddsRarity> rarityOddsList) {
    auto* section = Make(_raritySectionTemplate, oddsParent.Get());
    if (!section) return;
    SetTextAt(*section, "Header/TitleText", Engine::Format(RARITY_TITLE_FORMAT, bundle.name));
    std::stable_sort(rarityOddsList.begin(), rarityOddsList.end(),
                     [](const auto& a, const auto& b) { return a.rarity > b.rarity; });
    auto* layout = section->GetTransform()->Find("Layout");
    for (std::size_t i = 0; i < rarityOddsList.size(); ++i) {
        auto* line = Make(_rarityLineTemplate, layout);
        if (!line) continue;
        SetTextAt(*line, "Rarity", Engine::Format("★{0}", rarityOddsList[i].rarity));
        SetTextAt(*line, "Rate", PercentText(rarityOddsList[i].rate));
        // Even indexes get the white cell and odd ones the gray, starting with white.
        Paint(*line, i % 2 == 0 ? whiteCellSprite : grayCellSprite, {});
    }
}

void GachaRatePopup::CreateCardOddsObjects(const DTO::DTOGachaBundle& bundle,
                                           const std::vector<DTO::DTOGachaOddsRarity>& rarityOddsList,
                                           const std::vector<DTO::DTOGachaOddsReward>& rewardOddsList) {
    auto* section = Make(_cardSectionTemplate, oddsParent.Get());
    if (!section) return;
    auto* layout = section->GetTransform()->Find("Layout");
    auto* header = section->GetTransform()->Find("LineT");
    auto* buttonObject = section->GetTransform()->Find("Button");
    auto* button = buttonObject ? buttonObject->GetGameObject()->GetComponent<ButtonBase>() : nullptr;
    // The label starts in its open form; the click handler below swaps it from then on.
    SetTextAt(*section, "Button/Label", Engine::Format(CARD_OPEN_FORMAT, bundle.name));
    if (button) {
        // The handler outlives this call, so it holds references it can test instead of raw
        // pointers to the popup and the section.
        Engine::ObjectRef<GachaRatePopup> self(this);
        Engine::ObjectRef<Engine::GameObject> sectionRef(section);
        button->onClick.AddListener([self, sectionRef, name = bundle.name] {
            auto* live = sectionRef.Get();
            if (!live) return;
            auto* lines = live->GetTransform()->Find("Layout");
            auto* top = live->GetTransform()->Find("LineT");
            // State before the click: the rows and the column header are then set to the opposite,
            // and the label is chosen from this old value as well.
            const bool open = lines && lines->GetGameObject()->ActiveSelf();
            if (lines) lines->GetGameObject()->SetActive(!open);
            if (top) top->GetGameObject()->SetActive(!open);
            SetTextAt(*live, "Button/Label",
                      Engine::Format(open ? CARD_CLOSED_FORMAT : CARD_OPEN_FORMAT, name));
            // Moves the sections below at once instead of waiting for the next Update.
            if (auto* popup = self.Get()) popup->Relayout();
        });
    }
    (void)header;
    // Summed over the full list, including rewards that get no line below, so the rates shown
    // remain shares of the rarity's whole weight.
    const auto sums = MakeSumPickupMultiplierEachRarity(rewardOddsList);
    for (std::size_t i = 0; i < rewardOddsList.size(); ++i) {
        const auto& reward = rewardOddsList[i];
        const auto name = RewardName(reward);
        // Checked before cloning, so a nameless reward leaves no blank line behind.
        if (!name) continue;
        auto* line = Make(_cardLineTemplate, layout);
        if (!line) continue;
        SetTextAt(*line, "Rarity", Engine::Format("★{0}", reward.rarity));
        // Only a card's `referenceId` may be looked up in the card table; other assets get an
        // empty attribute.
        SetTextAt(*line, "Attribute",
                  reward.assetId == static_cast<int>(AssetType::CARD)
                      ? AttributeText(MasterDataAccessor::card->Find(reward.referenceId).attribute)
                      : std::string());
        SetTextAt(*line, "Name", *name);
        SetTextAt(*line, "Rate", PercentText(RewardRate(reward, sums, rarityOddsList)));
        // The "Pickup" badge is excluded from painting so that it keeps its own picture.
        Paint(*line, i % 2 == 0 ? whiteCellSprite : grayCellSprite, "Pickup");
        if (auto* pickup = line->GetTransform()->Find("Pickup"))
            pickup->GetGameObject()->SetActive(reward.IsPickupInOdds());
    }
}

void GachaRatePopup::OnEnable() {
    if (isFirstEnabled) return;
    // The first showing lays the list out again (hidden and shown at once).
    if (auto* parent = oddsParent.Get()) {
        parent->GetGameObject()->SetActive(false);
        parent->GetGameObject()->SetActive(true);
    }
}

void GachaRatePopup::Update() {
    Relayout();
}

// Works in two passes: the first settles the children's heights and adds them up, the second
// places them.
float GachaRatePopup::Stack(Engine::Transform& parent, bool nested, bool resize) {
    constexpr float GAP = 4.0f;
    std::vector<Engine::RectTransform*> shown;
    float total = 0.0f;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        auto* child = parent.GetChild(i);
        auto* rect = child ? child->AsRect() : nullptr;
        // Inactive children take no room, which is how a closed card list collapses.
        if (!rect || !child->GetGameObject()->ActiveSelf()) continue;
        // Must run before the height is read below, since stacking a child resizes it to fit its
        // own contents.
        if (nested || child->GetGameObject()->Name() == "Layout") Stack(*child, false, true);
        // The gap goes only between children: heights 40 and 60 total 104.
        total += (shown.empty() ? 0.0f : GAP) + rect->SizeDelta().y;
        shown.push_back(rect);
    }
    auto* own = parent.AsRect();
    if (own && resize) own->SetSizeDelta({own->SizeDelta().x, total});
    // Children keep their centre anchors: placed down from the parent's top edge.
    float y = own ? own->SizeDelta().y / 2.0f : 0.0f;
    for (auto* rect : shown) {
        // In a parent 200 high, y starts at 100: a child 40 high is centred at 80, then y drops to
        // 56 and a child 60 high is centred at 26.
        rect->SetAnchoredPosition({0.0f, y - rect->SizeDelta().y / 2.0f});
        y -= rect->SizeDelta().y + GAP;
    }
    return total;
}

// Sections and their lines are stacked by hand each frame, so an opened or closed card list
// moves the sections under it at once.
void GachaRatePopup::Relayout() {
    auto* parent = oddsParent.Get();
    auto* rect = parent ? parent->AsRect() : nullptr;
    if (!rect) return;
    // Sections are resized to their contents, but oddsParent itself keeps its height.
    Stack(*parent, true, false);
}

}  // namespace Page::Gacha
