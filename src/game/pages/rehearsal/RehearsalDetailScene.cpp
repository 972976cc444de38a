/*
 * Runs the page on which a player picks a team and a boost for a rehearsal and starts it. Opening
 * is a chain of callbacks: the raid is copied, then boosts, thumbnail and figure are loaded, then
 * the UI is built and the music started. After that, a change of team or boost recomputes the
 * gauge and the figure's reaction from the copied raid and the remaining time taken at opening. A
 * start locks the page, sends the post, stores the answer in _nextSceneParam, plays voice and
 * closing animation, and hands over to the execute page. Callbacks that touch the page hold an
 * ObjectRef and check it, since the page may be gone when they run.
 */
#include "pages/rehearsal/RehearsalDetailScene.h"

#include <utility>

#include "Assets/SkeletonData.h"
#include "Assets/TextAsset.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Skeleton/SkeletonDataAsset.h"
#include "Text/ColorUtility.h"
#include "UI/CanvasGroup.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/EnumListExtension.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/BattleEventStageserifMasterAccessor.h"
#include "masterdata/accessors/BattleMainStageserifMasterAccessor.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/SdRehearsalmotionMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "model/Card.h"
#include "model/Deck.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/BattleEventCancel.h"
#include "net/api/messages/BattleEventPlay.h"
#include "net/api/messages/IntroductionRequest.h"
#include "pages/rehearsal/RehearsalDetailBoostButton.h"
#include "pages/rehearsal/RehearsalDetailPsylliumPanel.h"
#include "pages/rehearsal/RehearsalDetailSceneAnimation.h"
#include "pages/rehearsal/RehearsalDownloads.h"
#include "pages/rehearsal/RehearsalFigures.h"
#include "pages/rehearsal/RehearsalRewardListPopup.h"
#include "pages/rehearsal/RehearsalSound.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/CardParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/FacadeBundles.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/cards/CommonDeckSelectScroller.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"
#include "ui/rehearsal/GallanPowerGauge.h"
#include "ui/rehearsal/RehearsalListItem.h"
#include "ui/rehearsal/RehearsalStaticClass.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Rehearsal {

namespace {

using Components::Tutorial::TutorialManager;
using Zelvin::Game::MasterDataAccessor;
using AttributeType = Zelvin::Game::EnumList::AttributeType;
using DeckType = Zelvin::Game::EnumList::DeckType;

// Keys of the motion table rows whose alias is played when the projected damage reaches the raid's
// hp, and when it falls short.
constexpr const char* GOOD_MOTION_KEY = "4_success_3";
constexpr const char* BAD_MOTION_KEY = "4_wait";
constexpr const char* PAGE_BUNDLE = "page/rehearsal/detail";

AttributeType Attribute(int value) {
    return static_cast<AttributeType>(value);
}

AppliSceneManager* Scenes() {
    return AppliSceneManager::Instance();
}

// Cancels the fade of a bar when the page goes; none when the bar has no group yet.
Engine::CanvasGroup* GroupOf(Engine::GameObject* go) {
    // An existing group is reused and one is added if missing, so the caller can fade the bar
    // without preparing it.
    if (!go) return nullptr;
    auto* group = go->GetComponent<Engine::CanvasGroup>();
    return group ? group : go->AddComponent<Engine::CanvasGroup>();
}

}  // namespace

// The loading flag goes down before any work and comes up again in the callback that is passed
// along the whole chain and run by PlayBgm. OnNativeBackButton ignores the key in between.
void RehearsalDetailScene::Create(std::shared_ptr<Param> param) {
    setIsLoadingFinish(false);
    InstallBackKey();
    Initialize(std::move(param), [self = Engine::ObjectRef<RehearsalDetailScene>(this)] {
        if (auto* page = self.Get()) page->setIsLoadingFinish(true);
    });
}

// The scene manager has a single handler slot, so installing this page's handler replaces the one
// before. OnInAnimationBegin calls this again when the page comes back into view.
void RehearsalDetailScene::InstallBackKey() {
    if (auto* scenes = Scenes())
        scenes->onNativeBackButton = [self = Engine::ObjectRef<RehearsalDetailScene>(this)] {
            if (auto* page = self.Get()) page->OnNativeBackButton();
        };
}

// Rejects a bad request first, then copies the raid and starts the loading chain. The order
// matters: Prepare and CreateUi read _raid, and CreateUi needs the boost values and the figure in
// place for its first refresh.
void RehearsalDetailScene::Initialize(std::shared_ptr<Param> param, Callback callBack) {
    // Stage ids start at 1, so 0 counts as not found. Loading is marked finished here because the
    // chain that would do it is not started.
    if (!param || param->stageId < 1 || !LocalData::User) {
        GetGameObject()->SetActive(false);
        setIsLoadingFinish(true);
        RehearsalStaticClass::ShowRehearsalErrorPopup(NOT_FOUND);
        return;
    }
    _param = param;
    // This is a copy: later changes to the user's raid do not reach the page until it is opened
    // again.
    _raid = *LocalData::User->GetCurrentRehearsalRaid(param->eventId, param->stageId);
    // Taken once. The countdown, CurrentDamage and the escape time in the start post all rest on
    // this one value, so they agree on whether the raid was still running.
    _remainingTime = _raid.GetRemainingTime();
    // An event raid with id 0 has nothing to show here, so the transition is aborted and the
    // player goes back to the event's quest page. A raid outside an event goes on even with id 0.
    if (_raid.IsEventRaid() && _raid.id == 0) {
        GetGameObject()->SetActive(false);
        if (auto* scenes = Scenes()) scenes->AbortSceneTransition();
        RehearsalStaticClass::BackToEventQuestScene(_raid.eventId);
        return;
    }
    _currentBoostButtonInfoListIndex = 0;
    const auto& motions = MasterDataAccessor::sdRehearsalmotion->All();
    _sdCharaAnimationGood = DTO::DTOSdRehearsalmotion::FindByKey(motions, GOOD_MOTION_KEY).alias;
    _sdCharaAnimationBad = DTO::DTOSdRehearsalmotion::FindByKey(motions, BAD_MOTION_KEY).alias;

    // The page is looked up again at each stage of the chain; if it was destroyed while something
    // loaded, the chain ends there and callBack is not run.
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    ReadBoosts([self, callBack = std::move(callBack)] {
        auto* page = self.Get();
        if (!page) return;
        page->Prepare([self, callBack] {
            auto* live = self.Get();
            if (!live) return;
            live->CreateUi();
            PlayBgm(callBack);
        });
    });
}

// Success and failure both end in apply, so the chain goes on even when the bundle or the asset
// cannot be had; the boost buttons are then hidden.
void RehearsalDetailScene::ReadBoosts(Callback next) {
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    auto apply = [self, next](const std::vector<DetailRules::Boost>& boosts) {
        auto* page = self.Get();
        if (!page) return;
        // The buttons set the number of slots. With four buttons and three boosts the fourth is
        // hidden and its stored numbers stay as they were; with five boosts the fifth is left out.
        for (std::size_t i = 0; i < page->_boostButtonInfoList.size(); ++i) {
            auto& info = page->_boostButtonInfoList[i];
            if (i < boosts.size()) {
                info.consumingBp = boosts[i].consumingBp;
                info.boostValue = boosts[i].boostValue;
            }
            if (auto* button = info.boostButton.Get()) {
                button->GetGameObject()->SetActive(i < boosts.size());
                // A cost of 2 and a multiplier of 3 read "2BP  ×3".
                if (auto* face = button->Button(); face && i < boosts.size())
                    face->SetText(std::to_string(info.consumingBp) + "BP  ×" +
                                  std::to_string(info.boostValue));
            }
        }
        if (next) next();
    };
    FacadeBundles::Load(
        PAGE_BUNDLE,
        [apply](const FacadeBundles::Data& data) {
            auto loader = data.assetBundleLoader();
            auto text = loader ? loader->LoadAsset<Engine::TextAsset>(BOOST_ASSET) : nullptr;
            // A missing asset and a text that does not parse both give an empty list.
            apply(text ? DetailRules::ReadBoosts(text->Text()) : std::vector<DetailRules::Boost>{});
        },
        [apply](const std::string&) { apply({}); });
}

// The thumbnail's path depends on the raid, so this can run only after Initialize has copied it.
// The figure is loaded in the callback, one after the other rather than side by side.
void RehearsalDetailScene::Prepare(Callback next) {
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    LoadBundles(
        {RehearsalStaticClass::GetRehearsalStageThumbnailPath(_raid.eventId, _raid.stageMaster().id)},
        [self, next] {
            if (auto* page = self.Get()) page->LoadFigure(next);
        },
        false);
}

void RehearsalDetailScene::LoadFigure(Callback next) {
    // Done before the load, so the template is prepared by the time the callback builds the figure
    // from it.
    AC::EnsureSdFigureTemplate();
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    FacadeBundles::Load(
        AC::GetBaseSDAssetPath(AC::SDType::REHEARSAL),
        [self, next](const FacadeBundles::Data& data) {
            auto* page = self.Get();
            if (!page) return;
            auto* area = page->_sdCharaArea ? page->_sdCharaArea->GetTransform() : nullptr;
            auto* figure = MakeRehearsalFigure(data, area, page->_sdCharaScale, page->_sdCharaOrderInLayer);
            // When no figure could be made, _sdChara stays unset and the later figure updates
            // return at their first check.
            if (figure) {
                page->_sdChara = figure;
                if (auto* animation = page->_animationComponent.Get()) animation->SetData(figure);
            }
            if (next) next();
        },
        // The page goes on without the figure.
        [next](const std::string&) {
            if (next) next();
        });
}

// Builds the parts from their prefabs, fills them from _raid and connects the buttons. Each prefab
// and area is optional: a missing one leaves that part out and the rest is still built. The
// refresh at the end needs the team scroller, the gauge and the figure, so it has to stay last.
void RehearsalDetailScene::CreateUi() {
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    AC::CreateHeader();
    // The header may not exist yet, so its setup waits in a callback. The bar is set up even if
    // the page has gone by then; the page is needed just to pass the canvas group to its
    // animation.
    Bars::WhenHeaderReady([self](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
        header.SetTitle(TITLE, TIPS_PAGE_TYPE);
        if (auto* page = self.Get(); page && page->_animationComponent)
            page->_animationComponent->_headerCanvasGroup = GroupOf(header.GetGameObject());
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([self](Footer& footer) {
        footer.SetVisible(true);
        if (auto* page = self.Get(); page && page->_animationComponent)
            page->_animationComponent->_footerCanvasGroup = GroupOf(footer.GetGameObject());
    });

    const auto& stage = _raid.stageMaster();
    if (auto* prefab = _rehearsalListItemPrefab.Get(); prefab && _rehearsalListItemArea) {
        auto* made = Engine::Instantiate(prefab->GetGameObject(), _rehearsalListItemArea.Get());
        if (auto* cell = made ? made->GetComponent<RehearsalListItem>() : nullptr) {
            made->SetActive(true);
            cell->SetData(_raid.eventId, stage, *LocalData::User, false, false);
        }
    }
    if (auto* prefab = _gallanPowerGaugePrefab.Get(); prefab && _gallanPowerGaugeArea) {
        auto* made = Engine::Instantiate(prefab->GetGameObject(), _gallanPowerGaugeArea.Get());
        _gallanPowerGauge = made ? made->GetComponent<GallanPowerGauge>() : nullptr;
        if (made) made->SetActive(true);
        // The damage a boost would add is not known yet; it is set by UpdateGallanPowerGauge
        // through the refresh at the end of this method.
        if (auto* gauge = _gallanPowerGauge.Get())
            gauge->SetData(stage.attribute, CurrentDamage(), 0, _raid.raidMaster().hp);
    }
    if (auto* text = _deckPowerAttribute.Get()) {
        const auto attribute = Attribute(stage.attribute);
        text->SetText(std::string(Zelvin::Game::EnumListExtension::ToDisplayString(attribute)));
        // A colour code that does not parse falls back to white.
        text->SetColor(
            Engine::ColorUtility::TryParseHtmlString(Zelvin::Game::EnumListExtension::ToColorCode(attribute))
                .value_or(Engine::Color::white()));
    }
    // A first setting by kind of raid. UpdateEventSpecialBonus hides the view again when the
    // chosen team brings no bonus.
    if (auto* view = _eventSpecialBonusView.Get()) view->SetActive(_raid.IsEventRaid());

    if (auto* prefab = _deckSelectScrollerPrefab.Get(); prefab && _deckSelectScrollerArea) {
        auto* made = Engine::Instantiate(prefab->GetGameObject(), _deckSelectScrollerArea.Get());
        _deckSelectScroller =
            made ? made->GetComponent<Components::CommonDeckSelectScroller::CommonDeckSelectScroller>()
                 : nullptr;
        if (made) made->SetActive(true);
    }
    if (auto* picker = _deckSelectScroller.Get()) {
        picker->Initialize(true);
        picker->SetData(DeckType::REHEARSAL,
                        LocalData::User->GetCurrentRehearsalDeckNo(_raid.eventId, _raid.masterId));
        // Added after SetData, so choosing the first team does not depend on this listener; the
        // explicit call at the end of CreateUi does the first fill. The handle is kept for
        // OnDestroy.
        _deckChanged = picker->OnChangeSelectedDeck.AddListener([self](const Deck& deck) {
            if (auto* page = self.Get()) page->OnChangeSelectedDeck(deck);
        });
    }

    if (auto* panel = _psylliumPanel.Get()) {
        // Activated before Initialize, which may hide the panel again for an event without the
        // item.
        panel->GetGameObject()->SetActive(_raid.IsEventRaid());
        if (_raid.IsEventRaid())
            panel->Initialize(_raid.eventId, DetailRules::PsylliumStatusOf(_raid.IsSpecialRehearsal(),
                                                                           _raid.useSpecialEncountItem));
    }

    if (auto* countdown = _remainingTimeText.Get()) {
        if (_remainingTime.TotalSeconds() > 0.0) {
            // Fractions are cut off: 90.7 seconds start the countdown at 90.
            const auto seconds = static_cast<long long>(_remainingTime.TotalSeconds());
            countdown->SetTimeText(seconds);
            countdown->SetTime(seconds, [self] {
                auto* page = self.Get();
                // At zero the page is opened anew with the same parameters, which reads the raid
                // again. Once a start is under way this is skipped, because a reload would throw
                // away the page waiting for the answer.
                if (!page || page->_isStartedRehearsal) return;
                if (auto* scenes = Scenes()) scenes->ChangePrefabScene(PAGE, page->_param);
            });
        } else {
            countdown->SetNotCountDownText(NO_TIME);
        }
    }

    PageKit::Bind(_deckEditButton.Get(), *this, &RehearsalDetailScene::OnClickDeckEditButton);
    // The index is captured by value, so each button reports its own slot after the loop has
    // ended.
    for (std::size_t i = 0; i < _boostButtonInfoList.size(); ++i)
        if (auto* boost = _boostButtonInfoList[i].boostButton.Get(); boost && boost->Button())
            boost->Button()->onClick.AddListener([self, index = static_cast<int>(i)] {
                if (auto* page = self.Get()) page->OnClickBoostButton(index);
            });
    // The reward list belongs to raids outside an event and the cancel button to event raids, so
    // one of the two shows. Both handlers repeat the test.
    if (auto* button = _rewardInfoButton.Get()) button->GetGameObject()->SetActive(!_raid.IsEventRaid());
    PageKit::Bind(_rewardInfoButton.Get(), *this, &RehearsalDetailScene::ShowRehearsalRewardListPopup);
    PageKit::Bind(_startButton.Get(), *this, &RehearsalDetailScene::OnClickStartButton);
    if (auto* area = _cancelEventRehearsalButtonArea.Get()) area->SetActive(_raid.IsEventRaid());
    PageKit::Bind(_cancelEventRehearsalButton.Get(), *this,
                  &RehearsalDetailScene::CancelRehearsalConfirmPopup);

    // First fill of the team texts, the bonus, the gauge and the figure, with the same code that
    // later changes use.
    OnChangeSelectedDeck(CurrentDeck());
    UpdateBoostButtonSelected();
}

const Deck& RehearsalDetailScene::CurrentDeck() const {
    // Static, because the method returns a reference: without a scroller there must still be a
    // team that outlives the call.
    static const Deck empty = Deck::Empty();
    const auto* picker = _deckSelectScroller.Get();
    return picker ? picker->currentDeck() : empty;
}

// Damage counts while time was left at opening. A raid with 5000 damage whose time had run out is
// treated as starting again from 0, in the gauge and in the reaction.
int RehearsalDetailScene::CurrentDamage() {
    return _remainingTime.TotalSeconds() > 0.0 ? _raid.currentTotalDamage() : 0;
}

// The team passed in is ignored and read from the scroller instead. The update methods called
// below do the same, so texts, gauge and figure describe one team.
void RehearsalDetailScene::OnChangeSelectedDeck(const Deck&) {
    const Deck& deck = CurrentDeck();
    if (auto* text = _deckNumber.Get()) text->SetText("チーム" + std::to_string(deck.deckNo));
    if (auto* text = _deckName.Get()) text->SetText(deck.name.value_or(std::string()));
    if (auto* text = _deckPowerNum.Get())
        text->SetText(
            DetailRules::DeckPowerText(deck.GetTotalPower(Attribute(_raid.stageMaster().attribute))));
    UpdateEventSpecialBonus();
    UpdateGallanPowerGauge();
    UpdateSdChara();
}

void RehearsalDetailScene::OnClickBoostButton(int index) {
    // A tap on the boost already chosen does nothing, and an index outside the list is refused
    // before it can be stored and used for access.
    if (index == _currentBoostButtonInfoListIndex || index < 0 ||
        index >= static_cast<int>(_boostButtonInfoList.size()))
        return;
    _currentBoostButtonInfoListIndex = index;
    UpdateBoostButtonSelected();
    UpdateGallanPowerGauge();
    // Not forced: the leader is the same, so motion and line change just when the new multiplier
    // moves the projection across hp.
    UpdateSdCharaReaction(false);
}

void RehearsalDetailScene::UpdateBoostButtonSelected() {
    // All are cleared before one is set, so the earlier choice needs no remembering and two
    // buttons cannot stay lit.
    for (auto& info : _boostButtonInfoList)
        if (auto* button = info.boostButton.Get()) button->SetIsSelected(false);
    if (_currentBoostButtonInfoListIndex < static_cast<int>(_boostButtonInfoList.size()))
        if (auto* button = _boostButtonInfoList[_currentBoostButtonInfoListIndex].boostButton.Get())
            button->SetIsSelected(true);
}

namespace {
int BoostValueOf(const std::vector<RehearsalDetailScene::BoostButtonInfo>& list, int index) {
    // An index outside the list gives 0, which makes the added damage 0 instead of reading past
    // the end.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index].boostValue : 0;
}
}  // namespace

// The power is the team's total for the stage's attribute, so the gauge has to be refreshed after
// a change of team as well as of boost. With a multiplier of 3 and a power of 1200 the added part
// is 3600.
void RehearsalDetailScene::UpdateGallanPowerGauge() {
    auto* gauge = _gallanPowerGauge.Get();
    if (!gauge) return;
    const float power = CurrentDeck().GetTotalPower(Attribute(_raid.stageMaster().attribute));
    gauge->ChangeAdditionalValue(DetailRules::AdditionalDamage(
        BoostValueOf(_boostButtonInfoList, _currentBoostButtonInfoListIndex), power));
}

// Dresses the figure as the team's leader, the first card of the list. An empty first place hides
// the whole figure area, and it is shown again once a team with a leader is chosen.
void RehearsalDetailScene::UpdateSdChara() {
    auto* figure = _sdChara.Get();
    if (!figure) return;
    const auto cards = CurrentDeck().CardList();
    const auto leader = cards.empty() ? nullptr : cards.front();
    auto* area = _sdCharaArea.Get();
    if (!leader) {
        if (area) area->SetActive(false);
        return;
    }
    if (area) area->SetActive(true);
    const auto& master = leader->Master();
    if (auto* generator = figure->GetComponent<MarrowGenerator>())
        generator->InitializeRehearsal(master.charaId, _raid.eventId, _raid.masterId, master.sdTextureId,
                                       Zelvin::Game::EnumList::QuestType::REHEARSAL_MAIN, {});
    // Forced, because motion and line belong to the character: a new leader needs them set even if
    // the outcome is the same as before.
    UpdateSdCharaReaction(true);
}

// Picks the motion and the spoken line by whether the projected damage reaches hp. The last
// outcome is kept in _isSdCharaGoodReaction, so an unforced call with the same outcome leaves the
// running motion alone instead of restarting it.
void RehearsalDetailScene::UpdateSdCharaReaction(bool forceUpdate) {
    auto* figure = _sdChara.Get();
    if (!figure) return;
    const Deck& deck = CurrentDeck();
    const float power = deck.GetTotalPower(Attribute(_raid.stageMaster().attribute));
    const bool good = DetailRules::IsGoodReaction(
        CurrentDamage(), BoostValueOf(_boostButtonInfoList, _currentBoostButtonInfoListIndex), power,
        _raid.raidMaster().hp);
    if (good == _isSdCharaGoodReaction && !forceUpdate) return;
    const auto cards = deck.CardList();
    const auto leader = cards.empty() ? nullptr : cards.front();
    if (!leader) return;
    const int charaId = leader->Master().charaId;
    // Stays at its defaults when the table has no row for the character. The search stops at the
    // first match.
    DTO::DTOBattleMainStageserif line{};
    for (const auto& row : MasterDataAccessor::battleMainStageserif->All())
        if (row.charaId == charaId) {
            line = row;
            break;
        }
    if (auto* controller = figure->GetComponent<SkeletonAnimationController>())
        controller->AnimationLoop(0, good ? _sdCharaAnimationGood : _sdCharaAnimationBad);
    if (auto* text = _sdCharaSpeakingText.Get())
        text->SetText(AC::ReplaceNewlineCode(good ? line.willClearSerif : line.willFailSerif));
    _isSdCharaGoodReaction = good;
}

void RehearsalDetailScene::UpdateEventSpecialBonus() {
    if (!_raid.IsEventRaid()) return;
    const int bonus = CurrentDeck().GetEventSpecialBonus(_raid.eventId);
    // Hidden for a team without a bonus and shown again for one that has it. The text is left
    // untouched at 0, since it cannot be seen then.
    if (auto* view = _eventSpecialBonusView.Get()) view->SetActive(bonus > 0);
    if (auto* text = _eventSpecialBonusText.Get(); text && bonus > 0)
        text->SetText("＋" + std::to_string(bonus) + "%  (称号 +0%)");
}

void RehearsalDetailScene::OnClickDeckEditButton() {
    auto param = std::make_shared<SceneChangeParam::CardParam>();
    param->PageType = SceneChangeParam::CardParam::ViewType::EDIT;
    param->DeckType = DeckType::REHEARSAL;
    // The edit page gets a copy of the team, so the parameter does not depend on the scroller's
    // own object. On the way back OnInAnimationBegin refreshes the scroller.
    param->Deck = std::make_shared<Deck>(CurrentDeck());
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    if (auto* scenes = Scenes()) scenes->AddPrefabScene("deck", param);
}

void RehearsalDetailScene::OnClickStartButton() {
    // One start at a time: a second tap while the first is under way (or answered) would pay twice.
    if (_isStartedRehearsal || _nextSceneParam) return;
    const Deck deck = CurrentDeck();
    // The index starts at 0 even when there are no boost slots, so it is tested before the access
    // below.
    if (_currentBoostButtonInfoListIndex >= static_cast<int>(_boostButtonInfoList.size())) return;
    const auto& boost = _boostButtonInfoList[_currentBoostButtonInfoListIndex];
    // The team and the BP are checked on the device before anything is sent. A refusal opens its
    // popup and returns with the page still unlocked, so the player can fix the cause and tap
    // again.
    const auto check = DetailRules::CheckStart(deck.IsFullMember(), LocalData::User->BattlePoint(),
                                               boost.consumingBp, LocalData::User->IsTutorial());
    if (check == DetailRules::StartCheck::NOT_FULL) {
        PageKit::PopupLayout layout;
        layout.allowAutoClose = false;
        layout.showTitle = false;
        layout.ok = PageKit::Ok();
        PageKit::OpenText("", NOT_FULL, std::move(layout));
        return;
    }
    if (check == DetailRules::StartCheck::BP_SHORT) {
        AC::ShowRecoveryPopup(Zelvin::Game::EnumList::RecoveryItem::BP);
        return;
    }
    // Set before the request goes out, so a tap or the end of the countdown during the wait finds
    // the page locked. SendStart takes the lock off again when a request fails.
    _isStartedRehearsal = true;
    const bool useItem =
        _psylliumPanel && DetailRules::UsesSpecialEncountItem(_psylliumPanel->psylliumStatus(),
                                                              _psylliumPanel->isPsylliumToggleOn());
    // The escape time follows the time left at opening, not at the tap, and so matches the damage
    // shown on the page.
    const auto post =
        DetailRules::BuildPost(_raid.stageMaster().id, _raid, _remainingTime.TotalSeconds() > 0.0,
                               boost.consumingBp, deck.deckNo, useItem);
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    // The tutorial sends its step instead of a play request. Its answer carries the same user,
    // reward and battle, so both ways meet in OnStartAnswer.
    if (check == DetailRules::StartCheck::TUTORIAL) {
        TutorialManager::CheckStep(TUTORIAL_STEP, [self, post](const API::IntroductionResponse& response) {
            // Done before the page is looked up, so the tutorial manager is disabled even if the
            // page has gone.
            if (auto* manager = TutorialManager::Instance()) manager->Disable();
            auto* page = self.Get();
            if (!page) return;
            std::shared_ptr<Logic::Battle> battle;
            if (response.Battle) battle = std::make_shared<Logic::Battle>(*response.Battle);
            page->OnStartAnswer(post, response.User, response.Reward, battle);
        });
        return;
    }
    SendStart(post);
}

// Event raids and main raids use different requests but take the same post and give the same
// response, so one pair of handlers serves both. The error callback is set before Send so that it
// is in place for an early failure.
void RehearsalDetailScene::SendStart(const API::BattleMainPlayPost& post) {
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    auto heard = [self, post](const API::BattleMainPlayResponse& response) {
        auto* page = self.Get();
        if (!page) return;
        // Stays null when the answer has no battle; otherwise the battle is copied, as the
        // response is lent just for this call.
        std::shared_ptr<Logic::Battle> battle;
        if (response.Battle) battle = std::make_shared<Logic::Battle>(*response.Battle);
        page->OnStartAnswer(post, response.User, response.Reward.value_or(std::vector<Logic::Reward>{}),
                            battle);
    };
    // After the app-wide error popup of a start that failed for good, the player may start again.
    auto allowAgain = [self] {
        // With _nextSceneParam set the start has been answered, and the lock must hold while the
        // page closes.
        if (auto* page = self.Get(); page && !page->_nextSceneParam) page->_isStartedRehearsal = false;
    };
    if (_raid.IsEventRaid()) {
        auto created = AppliAPIManager::CreateRequest<API::BattleEventPlay>();
        // Without a request there will be no answer and no error popup, so the lock is released at
        // once.
        if (!created.Ok()) return allowAgain();
        created.Value()->SetData(post);
        AppliAPIManager::SetErrorPopupCallback(*created.Value(), allowAgain);
        created.Value()->Send(heard, {});
        return;
    }
    auto created = AppliAPIManager::CreateRequest<API::BattleMainPlay>();
    if (!created.Ok()) return allowAgain();
    created.Value()->SetData(post);
    AppliAPIManager::SetErrorPopupCallback(*created.Value(), allowAgain);
    created.Value()->Send(heard, {});
}

// Gathers all that the execute page needs, the sent post included, then closes this page in order:
// voice, closing animation, change of scene.
void RehearsalDetailScene::OnStartAnswer(const API::BattleMainPlayPost& post, std::shared_ptr<User> user,
                                         std::vector<Logic::Reward> reward,
                                         std::shared_ptr<Logic::Battle> battle) {
    auto next = std::make_shared<Param>();
    next->eventId = _raid.eventId;
    next->stageId = _raid.stageMaster().id;
    next->battleMainPlayPost = std::make_shared<API::BattleMainPlayPost>(post);
    next->user = std::move(user);
    for (auto& row : reward)
        next->reward.push_back(std::make_shared<Logic::Reward>(row));
    next->battle = std::move(battle);
    // Stored before the voice starts. From here on a second start is refused and the back key goes
    // forward through FinishScene.
    _nextSceneParam = next;
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    PlayStartVoice([self] {
        auto* page = self.Get();
        if (!page) return;
        auto finish = [self] {
            if (auto* live = self.Get()) live->FinishScene();
        };
        // Without an animation component the scene changes directly, so the answered start is not
        // left hanging.
        if (auto* animation = page->_animationComponent.Get())
            animation->PlayFinishAnimation(finish);
        else
            finish();
    });
}

// Finds the leader's start line and runs the callback exactly once if the page is to move on,
// whichever way the sound goes. Event raids and main raids keep their lines in different tables.
void RehearsalDetailScene::PlayStartVoice(Callback callback) {
    const auto cards = CurrentDeck().CardList();
    // A team without a leader gives 0. If no row matches the id, the cue stays empty and the voice
    // is skipped.
    const int charaId = cards.empty() || !cards.front() ? 0 : cards.front()->Master().charaId;
    const std::string sheet = RehearsalStaticClass::GetRehearsalCueSheet(_raid.IsEventRaid(), charaId);
    std::string cue;
    if (_raid.IsEventRaid()) {
        for (const auto& row : MasterDataAccessor::battleEventStageserif->All())
            if (row.charaId == charaId) {
                cue = row.startVoice;
                break;
            }
    } else {
        for (const auto& row : MasterDataAccessor::battleMainStageserif->All())
            if (row.charaId == charaId) {
                cue = row.startVoice;
                break;
            }
    }
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    // The copies of run share this one slot. The first call empties it before running the
    // callback, so a later one, such as the end of the voice after the direct call, finds nothing
    // to do.
    auto once = std::make_shared<Callback>(std::move(callback));
    auto run = [once] {
        if (auto next = std::exchange(*once, {})) next();
    };
    if (!sound || cue.empty()) return run();
    // The cue sheet has to be loaded before it can play. The callback waits for this load, but not
    // for the voice itself, and a failed load moves on as well.
    sound->PreLoad(
        [sheet, cue, run] {
            auto* live = Zelvin::Game::AppliSoundManager::Instance();
            if (!live) return run();
            live->PlaySound(sheet, cue, nullptr, false, [run](auto&&...) { run(); });
            // A voice that is not ready never answers: the door does not wait for it.
            run();
        },
        [run](const std::string&) { run(); }, std::vector<std::string>{sheet});
}

void RehearsalDetailScene::FinishScene() {
    // Reached from the end of the closing animation and from the back key; without an answered
    // start there is nothing to hand over.
    if (!_nextSceneParam) return;
    if (auto* scenes = Scenes()) scenes->ChangePrefabScene(EXECUTE_PAGE, _nextSceneParam);
}

void RehearsalDetailScene::ShowRehearsalRewardListPopup() {
    if (_raid.IsEventRaid()) return;
    auto* prefab = _rehearsalRewardListPopupPrefab.Get();
    if (!prefab) return;
    auto* body = Engine::Instantiate(prefab->GetGameObject(), nullptr);
    auto* popup = body ? body->GetComponent<RehearsalRewardListPopup>() : nullptr;
    if (!popup) return;
    // Both anchors at the middle with no offset centre the body and keep its own size instead of
    // stretching it to the parent.
    if (auto* rect = body->GetTransform()->AsRect()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    body->SetActive(true);
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.size = PopupTypes::Size::M;
    layout.ok = PageKit::Ok();
    PageKit::OpenBody(RehearsalRewardListPopup::TITLE, body, std::move(layout));
    // Filled once inside the popup, so the list lays its rows out in the popup's frame.
    popup->SetData(_raid.eventId, _raid.masterId);
}

void RehearsalDetailScene::CancelRehearsalConfirmPopup() {
    if (!_raid.IsEventRaid()) return;
    Engine::ObjectRef<RehearsalDetailScene> self(this);
    // Copied so that the reply below can return to the event even after this page has been
    // destroyed.
    const int eventId = _raid.eventId;
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok([self, eventId] {
        auto* page = self.Get();
        // One cancel at a time: a second OK would send it twice.
        if (!page || page->_isCancelling) return;
        // Released on both failure paths, when no request can be made and after the error popup.
        // On success it stays set, since the player is leaving the page.
        page->_isCancelling = true;
        auto created = AppliAPIManager::CreateRequest<API::BattleEventCancel>();
        if (!created.Ok()) {
            page->_isCancelling = false;
            return;
        }
        created.Value()->SetData({eventId});
        AppliAPIManager::SetErrorPopupCallback(*created.Value(), [self] {
            if (auto* live = self.Get()) live->_isCancelling = false;
        });
        created.Value()->Send(
            [eventId](const API::BattleEventCancelResponse& response) {
                // The user is updated and saved before the change of scene, so the quest page
                // opens on the state after the cancel.
                if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
                (void)LocalData::Save();
                RehearsalStaticClass::BackToEventQuestScene(eventId);
            },
            {});
    });
    PageKit::OpenText(CANCEL_TITLE, CANCEL_TEXT, std::move(layout));
}

// The key is offered in order: nothing while loading, then an open popup or popup tab, then an
// answered start, and last the page before.
void RehearsalDetailScene::OnNativeBackButton() {
    if (!isLoadingFinish()) return;
    if (Popup::OnNativeBackButton() || PopupTab::OnNativeBackButton()) return;
    // The start has already been answered by the server, so the key skips the rest of the closing
    // and goes on to the execute page instead of back.
    if (_nextSceneParam) {
        FinishScene();
        return;
    }
    if (auto* scenes = Scenes()) scenes->HistoryPopBackScene();
}

void RehearsalDetailScene::OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    // The first time in belongs to the opening, where Create has installed the back key and
    // CreateUi fills the scroller, so there is nothing to renew.
    if (_firestView) {
        _firestView = false;
        return;
    }
    // A page opened on top may have put its own handler in the slot, and the teams may have been
    // edited there, so both are renewed.
    InstallBackKey();
    if (auto* picker = _deckSelectScroller.Get()) picker->Refresh();
}

void RehearsalDetailScene::PlayBgm(Callback callback) {
    PlayRehearsalBgm(std::move(callback));
}

void RehearsalDetailScene::OnDestroy() {
    // Takes off the listener that CreateUi added, using the handle kept from then. A page that
    // ended before its UI was built has no scroller and skips this.
    if (auto* picker = _deckSelectScroller.Get()) picker->OnChangeSelectedDeck.RemoveListener(_deckChanged);
}

}  // namespace Page::Rehearsal
