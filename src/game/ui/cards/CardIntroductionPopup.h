#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Scroller/IScrollerDataSource.h"
#include "masterdata/records/DTOCardPotentialReward.h"
#include "model/Card.h"
#include "ui/card/CardIntroductionPopup.h"

namespace Engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace Engine
namespace Platform::Scroller {
class CellView;
class Scroller;
}  // namespace Platform::Scroller
class ButtonBase;

namespace Components {

// A card master as a catalogue entry (talent 0): picture, name, highest stats, practice skill, and
// which story, voice and movie rewards its potential board holds before the first and after each
// talent raise; it can page between several card masters.
class CardIntroductionPopup : public Engine::Copyable<CardIntroductionPopup, ::CardIntroductionPopup>,
                              public Platform::Scroller::IScrollerDataSource {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/popup/cardintroductionpopup";
    static constexpr float PAGE_SIZE = 350.0f;
    static constexpr float SCROLL_TIME = 0.3f;
    // Reward kinds shown: movie, voice, card story.
    static constexpr int MOVIE = 8, VOICE = 9, STORY = 103;

    Engine::ObjectRef<Engine::Image> charaIamge;
    Engine::ObjectRef<Engine::Text> cardNameText;
    std::vector<Engine::ObjectRef<Engine::GameObject>> currentPageIcons;
    Engine::ObjectRef<Platform::Scroller::Scroller> scroller;
    std::vector<Engine::ObjectRef<Platform::Scroller::CellView>> scrollerCellViews;
    std::vector<std::shared_ptr<Engine::Sprite>> attributeImageList;
    Engine::ObjectRef<Engine::Image> attributeImage;
    Engine::ObjectRef<Engine::Text> mentalText, beautyText, vitalText, skillCommentText;
    Engine::ObjectRef<Engine::Transform> rewardParent;
    Engine::ObjectRef<Engine::GameObject> noRewardMessage, rewardPrefab;
    Engine::ObjectRef<Engine::Text> boardText, rewardText;
    Engine::ObjectRef<Engine::Image> rewardImage;
    std::shared_ptr<Engine::Sprite> movieIconSprite, voiceIconSprite, storyIconSprite;
    Engine::ObjectRef<Engine::Transform> cardIndexIconParent;
    Engine::ObjectRef<Engine::Image> cardIndexIconPrefab;
    std::shared_ptr<Engine::Sprite> emptyIndexSprite, currentIndexSprite;
    Engine::ObjectRef<ButtonBase> leftSwitchCardButton, rightSwitchCardButton;
    int currentIndex = 0;
    Card card;
    DTO::DTOCardPotentialReward dtoPotentialReward;
    int currentCardIndex = 0;
    std::vector<Card> switchCardList;
    std::vector<Engine::ObjectRef<Engine::Image>> cardIndexIconList;

    // One row of the rewards: after `talent` raises (0: the blocks open from the start).
    struct RewardRow {
        int talent = 0;
        int assetId = 0;
    };
    // The rows of a master: for each talent step 0 .. maxTalent the first slot of its blocks that
    // holds a movie, a voice or a card story.
    [[nodiscard]] static std::vector<RewardRow> RewardRows(const DTO::DTOCardPotentialReward& reward,
                                                           int rarity, int maxTalent);
    // Cells of the looping page list: each page twice when there are fewer than three.
    [[nodiscard]] static int CellCount(int pages);
    // The page (template, dot) a data index shows.
    [[nodiscard]] static int PageOf(int dataIndex, int pages);

    void Create(int cardMasterId, const std::vector<int>& switchCardMasterIdList) override;
    void Scroll(bool isNext);
    void SwitchCardInfo(bool isNext);
    void UpdateCurrentPageIcon(int dataIndex);
    void ScrollerSnapped(Platform::Scroller::Scroller& scroller, int cellIndex, int dataIndex,
                         Platform::Scroller::CellView* cellView);

    int GetNumberOfCells(Platform::Scroller::Scroller& scroller) override;
    float GetCellViewSize(Platform::Scroller::Scroller& scroller, int dataIndex) override;
    Platform::Scroller::CellView* GetCellView(Platform::Scroller::Scroller& scroller, int dataIndex,
                                              int cellIndex) override;

    // The reward rows made for the shown card.
    [[nodiscard]] int RewardRowCount() const { return static_cast<int>(_rewardRows.size()); }

private:
    void SetCardInfo();
    void MarkCardIndex();
    std::vector<Engine::ObjectRef<Engine::GameObject>> _rewardRows;
    bool _snapListening = false;

public:
    static constexpr auto REFS = Engine::Refs(
        &CardIntroductionPopup::charaIamge, &CardIntroductionPopup::cardNameText,
        &CardIntroductionPopup::currentPageIcons, &CardIntroductionPopup::scroller,
        &CardIntroductionPopup::scrollerCellViews, &CardIntroductionPopup::attributeImage,
        &CardIntroductionPopup::mentalText, &CardIntroductionPopup::beautyText,
        &CardIntroductionPopup::vitalText, &CardIntroductionPopup::skillCommentText,
        &CardIntroductionPopup::rewardParent, &CardIntroductionPopup::noRewardMessage,
        &CardIntroductionPopup::rewardPrefab, &CardIntroductionPopup::boardText,
        &CardIntroductionPopup::rewardText, &CardIntroductionPopup::rewardImage,
        &CardIntroductionPopup::cardIndexIconParent, &CardIntroductionPopup::cardIndexIconPrefab,
        &CardIntroductionPopup::leftSwitchCardButton, &CardIntroductionPopup::rightSwitchCardButton,
        Engine::RunTime(&CardIntroductionPopup::cardIndexIconList),
        Engine::RunTime(&CardIntroductionPopup::_rewardRows));
};

}  // namespace Components
