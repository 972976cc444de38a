/*
 * Runs the card detail page: it shows one card and carries out locking, level-up, talent raising
 * and parting. Create fills the page and binds the controls; a handler or a popup's OK starts a
 * routine that sends a request, waits on a flag set by the answer, and then updates the page or
 * leaves it. The routines hold an ObjectRef and look the page up again before using it after a
 * wait. The shared state is `card`, which has to be taken again through UpdatedCard once an answer
 * has changed the player's data.
 */
#include "pages/cards/CardDetailController.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>

#include "Animation/Animator.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tween.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/CardLevelMasterAccessor.h"
#include "masterdata/accessors/ConstantMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "model/BitFlgMng.h"
#include "model/Card.h"
#include "model/CardStaticClass.h"
#include "model/IconMaker.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/CardByeRequest.h"
#include "net/api/messages/CardLevelUpRequest.h"
#include "net/api/messages/CardLockReqest.h"
#include "net/api/messages/CardTalentByCardRequest.h"
#include "net/api/messages/CardTalentByItemRequest.h"
#include "pages/cards/CardGoodByeController.h"
#include "pages/cards/CardLevelPopup.h"
#include "pages/cards/CardPictures.h"
#include "pages/cards/CardTalentConfirmPopup.h"
#include "pages/cards/TalentAnimationSample.h"
#include "pages/cards/TalentRules.h"
#include "scene/AnimationController.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/PotentialParam.h"
#include "ui/BarsWhenReady.h"
#include "ui/ButtonBase.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/cards/InnerPopup.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::CardTop {
namespace {

using LockType = Zelvin::Game::EnumList::LockType;
using Zelvin::Game::EnumList;

constexpr const char* TITLE = "カード詳細";
constexpr int REWARD_SLOTS = 8;

// Does nothing when the reference yields no live object, so a page lacking one label still fills
// the others.
void SetText(const Engine::ObjectRef<Engine::Text>& text, const std::string& value) {
    if (auto* live = text.Get()) live->SetText(value);
}

// Searches the level table row by row; a row's id is the level itself. A level without a row gives
// 0.
int TotalExperienceOf(int level) {
    for (const auto& row : Zelvin::Game::MasterDataAccessor::cardLevel->All())
        if (row.id == level) return row.totalExperience;
    return 0;
}

bool Holds(const std::vector<LockType>& locks, LockType type) {
    return std::find(locks.begin(), locks.end(), type) != locks.end();
}

// Share of the way from this level's total experience to the next level's, where all three values
// are running totals. With levelExp 100, a next level at 300 and 150 experience, the result is 50
// / 200 = 0.25. A span of zero or less gives a full gauge and avoids the division.
float GaugeOf(Card& card, int levelExp) {
    const int span = card.NextLevelEp() - levelExp;
    if (span <= 0) return 1.0f;
    return static_cast<float>(card.experience - levelExp) / static_cast<float>(span);
}

// Null when the API manager cannot create the request; the routines end without sending anything
// in that case.
template <class Request>
std::shared_ptr<Request> NewRequest() {
    auto created = AppliAPIManager::CreateRequest<Request>();
    return created.Ok() ? created.Value() : nullptr;
}

// Goes through WhenHeaderReady, so it can be called straight after AC::CreateHeader. It is also
// called on each return to the page, because a page shown in between may have set its own title.
void SetTitle() {
    Bars::WhenHeaderReady([](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
        header.SetTitle(TITLE, static_cast<int>(EnumList::TipsPageType::CardDetail));
    });
}

}  // namespace

// Builds the cue name from a 9, the character id padded to two digits and the state's number
// padded to three: id 7 with a state numbered 12 gives 907012. snprintf cuts anything longer than
// 15 characters instead of writing past the buffer.
std::string CardDetailController::GrowthCue(int charaId, State state) {
    char cue[16];
    std::snprintf(cue, sizeof cue, "9%02d%03d", charaId, static_cast<int>(state));
    return cue;
}

// Fills the page for the card in `param` and binds its controls. The loading state goes false
// first and turns true when the large picture has loaded or failed, or at once when there is no
// card.
void CardDetailController::Create(std::shared_ptr<CardParam> param) {
    setIsLoadingFinish(false);
    AC::CreateHeader();
    SetTitle();
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
    card = param ? param->Card : nullptr;
    if (!card) {
        // Without a card no picture load follows to end the loading state, so it is ended here;
        // none of the controls below are bound.
        setIsLoadingFinish(true);
        return;
    }
    LoadLargeImage();
    SetLockToggleFromCard();
    SetText(CardNameText, "【" + card->Series() + "】 " + card->Name());
    SetCardLevel();
    // One pip for each talent step: with talent 2, pips 0 and 1 are on and the rest are off.
    for (std::size_t i = 0; i < AblilityGage.size(); ++i)
        if (auto* pip = AblilityGage[i].Get()) pip->SetActive(static_cast<int>(i) < card->talent);
    // The listeners run long after Create has returned, so they hold this reference and look the
    // page up when they fire instead of capturing `this`.
    Engine::ObjectRef<CardDetailController> self(this);
    if (auto* toggle = viewSwitchButton.Get()) {
        toggle->SetInteractable(CanSwitchImage());
        // Set without notifying, because a listener left from an earlier Create would take the
        // change for a tap and flip the card's picture. The toggle is on when the shown picture is
        // not the normal one.
        toggle->SetIsOnWithoutNotify(card->CardImageId() != card->NormalCardImageId());
        toggle->onValueChanged.RemoveAllListeners();
        if (CanSwitchImage())
            toggle->onValueChanged.AddListener([self](bool isOn) {
                if (auto* live = self.Get()) live->ViewSwitchAction(isOn);
            });
    }
    SetText(PotentialRateText, "解放率：" + std::to_string(BitFlgMng::GetPotentialOpenRate(*card)) + "%");
    SetText(SkillCommentText, CardStaticClass::SetPracticeSkillDiscriptionToInfo(*card));
    AC::ShowSdCharaSprite(*card, SDFrame.Get(), "", "12_wait_1", {});
    if (auto* balloon = PotentialBalloon.Get()) {
        // The balloon shows when at least one of the first eight rewards has a nonzero assetId;
        // entries beyond REWARD_SLOTS are not looked at.
        bool any = false;
        const auto rewards = BitFlgMng::GetMassRewardList(*card);
        for (std::size_t i = 0; i < rewards.size() && i < REWARD_SLOTS; ++i)
            if (rewards[i].assetId != 0) any = true;
        balloon->SetActive(any);
    }
    if (auto* toggle = LockButton.Get()) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (auto* live = self.Get()) live->SetLock(isOn);
        });
    }
    // Pairs a button member with its handler through member pointers, so the four buttons share
    // the same steps for clearing and binding.
    struct Bound {
        Engine::ObjectRef<ButtonBase> CardDetailController::*button;
        void (CardDetailController::*handler)();
    };
    for (const Bound& bound :
         {Bound{&CardDetailController::ByeButton, &CardDetailController::GotoByePopup},
          Bound{&CardDetailController::LevelUpButton, &CardDetailController::GotoLevelUpPopup},
          Bound{&CardDetailController::PotentialButton, &CardDetailController::ShowPotentialBoard},
          Bound{&CardDetailController::SkillUpButton, &CardDetailController::GotoTalentPopup}}) {
        if (auto* button = (this->*bound.button).Get()) {
            // Old listeners go first; otherwise a second Create on the same page would run the
            // handler twice for one tap.
            button->onClick.RemoveAllListeners();
            PageKit::Bind(button, *this, bound.handler);
        }
    }
    // The picture reacts to taps only when its object also carries a ButtonBase.
    if (auto* image = CharaIamge.Get()) {
        if (auto* button = image->GetGameObject()->GetComponent<ButtonBase>()) {
            button->onClick.RemoveAllListeners();
            PageKit::Bind(button, *this, &CardDetailController::TapOnCardImage);
        }
    }
}

// Requires a card. `done` serves as both of SetSprite's callbacks and is called directly when the
// picture cannot be downloaded, so the loading state ends on each of these paths.
void CardDetailController::LoadLargeImage() {
    Engine::ObjectRef<CardDetailController> self(this);
    const auto done = [self] {
        auto* live = self.Get();
        // A repeated call changes nothing once loading is marked as finished.
        if (!live || live->isLoadingFinish()) return;
        live->setIsLoadingFinish(true);
    };
    // A picture that cannot be loaded leaves the placeholder; the page is usable all the same.
    if (!PictureDownloadable(AC::GetTexturePath(AC::SpriteType::CardL, card->CardImageId()))) {
        done();
        return;
    }
    AC::SetSprite(AC::SpriteType::CardL, card->CardImageId(), CharaIamge.Get(), done, done);
}

// Only LockType::SELF turns the toggle on: a card held for another reason, such as being in a
// team, shows as unprotected. The value is set silently, since a notification would send a lock
// request.
void CardDetailController::SetLockToggleFromCard() {
    if (auto* toggle = LockButton.Get())
        toggle->SetIsOnWithoutNotify(Holds(card->GetLockInfo(), LockType::SELF));
}

// Needs hasSpecial to be 1 and at least one talent step. The answer can therefore change from
// false to true while the page is open, which RefreshAfterTalent handles.
bool CardDetailController::CanSwitchImage() const {
    return card && card->Master().hasSpecial == 1 && card->talent != 0;
}

// While _firestView is set the call only clears it, because Create has just filled the page. Later
// calls mean a return from another page, so the title and the values that may have changed are
// written again.
void CardDetailController::OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam&) {
    if (_firestView) {
        _firestView = false;
        return;
    }
    SetTitle();
    PotentialBackScene();
}

// Rewrites the three stats and the open rate from `card`. ShowPotentialBoard hands over that same
// object, so changes made to it there appear here without a reload.
void CardDetailController::PotentialBackScene() {
    if (!card) return;
    SetText(HeartPwText, std::to_string(card->Mentality()));
    SetText(BeautyPwText, std::to_string(card->Beauty()));
    SetText(BodyPwText, std::to_string(card->Vitality()));
    SetText(PotentialRateText, "解放率：" + std::to_string(BitFlgMng::GetPotentialOpenRate(*card)) + "%");
}

// Also sets `levelExp`, the total experience at which the current level starts. GaugeOf needs it
// here, and LevelUpAnimation later takes its starting gauge from it.
void CardDetailController::SetCardLevel() {
    const int level = card->Level();
    const int cap = card->CurrentLevelMax();
    SetText(LevelText, std::to_string(level));
    SetText(MaxLevelText, "/" + std::to_string(cap));
    levelExp = TotalExperienceOf(level);
    // At the cap the remaining experience is blank and the gauge is full. Below it, a next level
    // at 300 with 150 experience shows 150 remaining.
    if (level >= cap) {
        SetText(NextExpText, "");
        if (auto* slider = LevelSlider.Get()) slider->SetValueWithoutNotify(1.0f);
    } else {
        SetText(NextExpText, "あと" + std::to_string(card->NextLevelEp() - card->experience));
        if (auto* slider = LevelSlider.Get()) slider->SetValueWithoutNotify(GaugeOf(*card, levelExp));
    }
    SetText(HeartPwText, std::to_string(card->Mentality()));
    SetText(BeautyPwText, std::to_string(card->Beauty()));
    SetText(BodyPwText, std::to_string(card->Vitality()));
    const int attribute = card->Master().attribute;
    // Attributes count from 1 and the sprite list from 0, so attribute 3 takes sprite 2. A value
    // outside the list leaves the image as it was.
    if (auto* image = AttributeImage.Get())
        if (attribute >= 1 && attribute <= static_cast<int>(AttributeImageList.size()))
            image->SetSprite(AttributeImageList[attribute - 1]);
}

// Looks for the page's card by id in the player's list, because an answer may have put a new
// object there. Without a player or a match it falls back to the present pointer, so the result is
// null only when `card` itself is null.
std::shared_ptr<Card> CardDetailController::UpdatedCard() const {
    if (!LocalData::User || !card) return card;
    for (const auto& held : LocalData::User->Card)
        if (held && held->id == card->id) return held;
    return card;
}

// The toggle's value is not used: the request names just the card, and LockRoutine sets the toggle
// from the answer.
void CardDetailController::SetLock(bool) {
    // One request at a time: the server flips the lock, so a second tap before the answer would
    // flip it back unseen.
    if (_locking) return;
    _locking = true;
    if (auto* toggle = LockButton.Get()) toggle->SetInteractable(false);
    StartCoroutine(LockRoutine(Engine::ObjectRef<CardDetailController>(this)));
}

// Sends the lock request, waits for the answer and shows the resulting state. It works through an
// ObjectRef, so a page destroyed during the wait ends the routine without being touched.
Engine::Routine CardDetailController::LockRoutine(Engine::ObjectRef<CardDetailController> self) {
    auto request = NewRequest<API::CardLockReqest>();
    auto* page = self.Get();
    if (!request || !page) co_return;
    request->SetData({page->card->id});
    // Shared with the callback, whose own copy keeps the flag valid even if the answer arrives
    // after this routine is gone.
    auto done = std::make_shared<bool>(false);
    request->Send(
        [done](const API::UserResponse& response) {
            if (LocalData::User && response.User) LocalData::User->UpdateCard(response.User, nullptr);
            (void)LocalData::Save();
            *done = true;
        },
        {});
    // The wait reads the flag through a plain pointer: GCC 12 destroys a co_await operand's
    // captured shared_ptr twice. The routine's frame keeps `done` alive while it waits.
    bool* answered = done.get();
    co_await Engine::WaitUntil([answered] { return *answered; });
    // Looked up again because the page may have been destroyed during the wait. The callback has
    // stored the answer by then, so leaving here loses no data.
    page = self.Get();
    if (!page) co_return;
    // Comes before the toggle and the message, which both read the lock state from `card`; the old
    // object could still hold the old state.
    page->card = page->UpdatedCard();
    page->_locking = false;
    // The level-up, talent and parting routines raise the same counter once their answer has
    // arrived.
    ++page->_answered;
    // The toggle shows the server's answer, whatever was tapped meanwhile.
    page->SetLockToggleFromCard();
    if (auto* toggle = page->LockButton.Get()) toggle->SetInteractable(true);
    AC::SimpleMessage(Holds(page->card->GetLockInfo(), LockType::SELF) ? "保護しました"
                                                                       : "保護を解除しました");
}

// At the level cap it opens only a notice. Otherwise it opens the level popup, whose OK asks the
// popup's body for a point value and passes that to this page's LevelUp.
void CardDetailController::GotoLevelUpPopup() {
    if (!card) return;
    if (card->CurrentLevelMax() == card->Level()) {
        PageKit::PopupLayout layout;
        layout.cancel = PageKit::Cancel({}, "OK");
        PageKit::OpenText("レベルアップ", "レベルは上限に達しています", std::move(layout));
        return;
    }
    // With no template named or registered the tap does nothing.
    if (LevelUpPopup.empty() || !Engine::Templates::Contains(LevelUpPopup)) return;
    auto* body = Engine::Instantiate(LevelUpPopup);
    auto* level = body ? body->GetComponent<CardLevelPopup>() : nullptr;
    if (!level) return;
    Engine::ObjectRef<CardLevelPopup> levelRef(level);
    Engine::ObjectRef<CardDetailController> self(this);
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel();
    // The popup's body and the page can each be gone by the time OK is tapped, so each is checked
    // separately.
    layout.ok = PageKit::Ok([levelRef, self] {
        auto* live = levelRef.Get();
        if (!live) return;
        live->LevelUp([self](int point) {
            if (auto* page = self.Get()) page->LevelUp(point);
        });
    });
    auto* popup = PageKit::OpenBody("レベルアップ", body, std::move(layout));
    if (!popup) return;
    // The last button is taken as OK and handed over before SetUI, so the body already has it when
    // it fills itself.
    if (!popup->buttonList.empty()) level->okButton = popup->buttonList.back();
    level->SetUI(*card);
}

// The request is sent only after the voice preload has reported, so the cue is ready when the
// animation starts. PreloadVoice calls back after a failure too, so a missing voice does not stop
// the level-up.
void CardDetailController::LevelUp(int point) {
    Engine::ObjectRef<CardDetailController> self(this);
    PreloadVoice(State::LEVELUP, [self, point] {
        if (auto* live = self.Get()) live->StartCoroutine(LevelUpRoutine(self, point));
    });
}

Engine::Routine CardDetailController::LevelUpRoutine(Engine::ObjectRef<CardDetailController> self,
                                                     int point) {
    auto request = NewRequest<API::CardLevelUpRequest>();
    auto* page = self.Get();
    if (!request || !page) co_return;
    request->SetData({page->card->id, point});
    auto done = std::make_shared<bool>(false);
    request->Send(
        [done](const API::UserResponse& response) {
            if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
            (void)LocalData::Save();
            *done = true;
        },
        {});
    // The wait reads the flag through a plain pointer: GCC 12 destroys a co_await operand's
    // captured shared_ptr twice. The routine's frame keeps `done` alive while it waits.
    bool* answered = done.get();
    co_await Engine::WaitUntil([answered] { return *answered; });
    page = self.Get();
    if (!page) co_return;
    ++page->_answered;
    // `card` is deliberately not replaced first: the animation counts from the values in `card` to
    // those of the new card, and then swaps the pointer itself.
    page->LevelUpAnimation(page->UpdatedCard());
    // Uses the sheet and cue names that PreloadVoice stored, and stays silent when the preload
    // failed.
    if (page->_isVoicePreloadSuccess)
        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance())
            sound->PlaySound(page->_charaVoiceQueSheetName, page->_charaVoiceQueName);
}

// Counts the level and the three stats up from `card` to `newCard`, runs the gauge, and makes
// `newCard` the page's card. A null on either side leaves everything as it is.
void CardDetailController::LevelUpAnimation(std::shared_ptr<Card> newCard) {
    if (!newCard || !card) return;
    if (auto* effect = LevelUpEffect.Get()) {
        if (auto* animator = effect->GetGameObject()->GetComponent<Engine::Animator>())
            animator->SetInteger("attribute", newCard->Master().attribute);
        effect->GetGameObject()->SetActive(true);
        effect->AnimationStart({}, true, false);
    }
    // The starting values have to be read here, before `card` and `levelExp` are replaced at the
    // end.
    const int fromLevel = card->Level();
    const float fromGauge = GaugeOf(*card, levelExp);
    struct Run {
        int from, to;
        Engine::ObjectRef<Engine::Text> text;
    };
    const Run runs[] = {{fromLevel, newCard->Level(), LevelText},
                        {card->Mentality(), newCard->Mentality(), HeartPwText},
                        {card->Beauty(), newCard->Beauty(), BeautyPwText},
                        {card->Vitality(), newCard->Vitality(), BodyPwText}};
    for (const Run& run : runs) {
        // Each tween gets its own shared counter, because its callbacks run over later frames when
        // this function's locals are gone. A stat going from 120 to 135 starts at 120 and rewrites
        // its label with each value the tween reports; a label destroyed meanwhile is skipped.
        auto value = std::make_shared<int>(run.from);
        Engine::ObjectRef<Engine::Text> text = run.text;
        Platform::Tween::Tweens::To<int>([value] { return *value; },
                                         [value, text](int v) {
                                             *value = v;
                                             if (auto* live = text.Get()) live->SetText(std::to_string(v));
                                         },
                                         run.to, TWEEN_TIME);
    }
    // Worked out once here and copied into the completion callback, which runs after the tween.
    const bool capped = newCard->Level() >= newCard->CurrentLevelMax();
    auto gauge = std::make_shared<float>(fromGauge);
    Engine::ObjectRef<Engine::Slider> slider = LevelSlider;
    // The gauge runs from its old position to full. On completion it drops to 0 for the new level,
    // or stays full when that level is the cap.
    Platform::Tween::Tweens::To<float>([gauge] { return *gauge; },
                                       [gauge, slider](float v) {
                                           *gauge = v;
                                           if (auto* live = slider.Get()) live->SetValueWithoutNotify(v);
                                       },
                                       1.0f, TWEEN_TIME)
        .OnComplete([slider, capped] {
            if (auto* live = slider.Get()) live->SetValueWithoutNotify(capped ? 1.0f : 0.0f);
        });
    // From here on the page works with the new card. `levelExp` is renewed right after it, because
    // GaugeOf needs the card and the level's starting experience to match.
    card = std::move(newCard);
    levelExp = TotalExperienceOf(card->Level());
    SetText(NextExpText, capped ? "" : "あと" + std::to_string(card->NextLevelEp() - card->experience));
}

// Stores the cue and sheet names for the later PlaySound, loads the sheet and then runs
// `callback`. Without a sound manager the callback runs at once, so a caller must expect it either
// during this call or after it.
void CardDetailController::PreloadVoice(State state, std::function<void()> callback) {
    const int charaId = card ? card->Master().charaId : 0;
    _charaVoiceQueName = GrowthCue(charaId, state);
    _charaVoiceQueSheetName = GROWTH_SHEET;
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    if (!sound) {
        if (callback) callback();
        return;
    }
    Engine::ObjectRef<CardDetailController> self(this);
    // Either way exactly once: a failed preload only skips the voice.
    auto once = std::make_shared<std::function<void()>>(std::move(callback));
    sound->PreLoad(
        Zelvin::Game::Sound::CueSheetLoadParam{},
        [self, once] {
            // Only the flag depends on the page; the callback runs even if the page is gone and
            // makes its own check.
            if (auto* live = self.Get()) live->_isVoicePreloadSuccess = true;
            // std::exchange empties the shared function before calling it, so a second report from
            // either callback finds nothing left to run.
            if (auto next = std::exchange(*once, {})) next();
        },
        [once](const std::string&) {
            if (auto next = std::exchange(*once, {})) next();
        },
        {_charaVoiceQueSheetName});
}

// Any lock prevents parting, and the first one chooses the message: SELF says the card is
// protected, anything else that it is in a team. An unlocked card opens the parting popup as its
// only entry.
void CardDetailController::GotoByePopup() {
    if (!card) return;
    const auto locks = card->GetLockInfo();
    if (!locks.empty()) {
        const std::string text = locks.front() == LockType::SELF
                                     ? "カードが保護されているため、\nお別れすることができません"
                                     : "チームに編成されているため、\nお別れすることができません";
        PageKit::PopupLayout layout;
        layout.cancel = PageKit::Cancel({}, "OK");
        PageKit::OpenText("お別れ", text, std::move(layout));
        return;
    }
    if (ByePopup.empty() || !Engine::Templates::Contains(ByePopup)) return;
    auto* body = Engine::Instantiate(ByePopup);
    auto* view = body ? body->GetComponent<CardGoodByeController>() : nullptr;
    if (!view) return;
    PageKit::PopupLayout layout;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok([self = Engine::ObjectRef<CardDetailController>(this)] {
        if (auto* live = self.Get()) live->ByeBye();
    });
    if (PageKit::OpenBody("お別れ", body, std::move(layout))) view->Create({card}, false);
}

void CardDetailController::ByeBye() {
    StartCoroutine(ByeRoutine(Engine::ObjectRef<CardDetailController>(this)));
}

// Sends the parting request for this one card and, once answered, goes to the card list. `card` is
// not looked up again, because it is the card the player has just given up.
Engine::Routine CardDetailController::ByeRoutine(Engine::ObjectRef<CardDetailController> self) {
    auto request = NewRequest<API::CardByeRequest>();
    auto* page = self.Get();
    if (!request || !page) co_return;
    request->SetData({{page->card->id}});
    auto done = std::make_shared<bool>(false);
    request->Send(
        [done](const API::CardByeResponse& response) {
            // Cards, items and decks are all updated before the save, so the stored data reflects
            // the whole answer.
            if (LocalData::User && response.User) {
                LocalData::User->UpdateCard(response.User, nullptr);
                LocalData::User->UpdateItem(response.User);
                LocalData::User->UpdateDeck(response.User);
            }
            (void)LocalData::Save();
            *done = true;
        },
        {});
    // The wait reads the flag through a plain pointer: GCC 12 destroys a co_await operand's
    // captured shared_ptr twice. The routine's frame keeps `done` alive while it waits.
    bool* answered = done.get();
    co_await Engine::WaitUntil([answered] { return *answered; });
    page = self.Get();
    if (!page) co_return;
    ++page->_answered;
    AC::SimpleMessage("お別れしました");
    // Nothing after this wait uses `page`, which may be gone by then; the scene change goes
    // through the scene manager.
    co_await Engine::WaitForSeconds(BYE_WAIT);
    auto param = std::make_shared<CardParam>();
    param->PageType = CardParam::ViewType::LIST;
    param->changeSceneMask = "card";
    if (auto* navigator = AppliSceneManager::Instance()) navigator->ChangePrefabScene("cardlist", param);
}

// Adds the board over this page instead of replacing it, and passes the same Card object. On the
// way back OnInAnimationBegin writes the title, stats and open rate again.
void CardDetailController::ShowPotentialBoard() {
    auto param = std::make_shared<SceneChangeParam::PotentialParam>();
    param->card = card;
    param->changeSceneMask = "capture";
    param->hideSceneType = Zelvin::Game::Scene::HideSceneType::DISABLE;
    if (auto* navigator = AppliSceneManager::Instance()) navigator->AddPrefabScene("potential", param);
}

// The toggle's value is ignored: each call flips the picture recorded on the card, whichever way
// the toggle now stands.
void CardDetailController::ViewSwitchAction(bool) {
    if (!CanSwitchImage()) return;
    // Has to come first, because the save and the sprite load both depend on the picture id it
    // changes.
    card->ToggleCardImageId();
    (void)LocalData::Save();
    AC::SetSprite(AC::SpriteType::CardL, card->CardImageId(), CharaIamge.Get());
}

void CardDetailController::TapOnCardImage() {
    // The card's own record says which picture is shown; the toggle may be out of step with it.
    if (card) AC::ViewCardImage(card->CardImageId());
}

}  // namespace Page::CardTop

namespace Page::CardTop {
namespace {

constexpr const char* TALENT_TITLE = "王子開花";
constexpr int MAX_TALENT_FALLBACK = 4;
constexpr float MASK_SCALE = 1.2f;
constexpr float MASK_TIME = 0.8f;
constexpr float SHOW_TIME = 0.2f;

// The limit is stored as text in the constant table. "5" gives 5, while an empty value, or one
// that std::stoi rejects such as "abc" or a number too large for an int, gives the fallback of 4.
int MaxTalent() {
    const auto& row = Zelvin::Game::MasterDataAccessor::constant->Find(
        static_cast<int>(EnumList::ConstantList::MAX_TALENT));
    try {
        return row.value.empty() ? MAX_TALENT_FALLBACK : std::stoi(row.value);
    } catch (const std::exception&) {
        return MAX_TALENT_FALLBACK;
    }
}

// ShowTalentAnimation hides both bars and TalentAnimationSkip brings them back; without that
// second call the page would stay without them.
void ShowBars(bool shown) {
    Bars::WhenHeaderReady([shown](Components::Header& header) { header.SetVisible(shown, false); });
    Bars::WhenFooterReady([shown](Footer& footer) { footer.SetVisible(shown); });
}

// A missing image or a picture that cannot be downloaded is skipped, which leaves the image as the
// template has it.
void ShowPicture(AC::SpriteType type, const std::string& name, Engine::Image* image) {
    if (!image || !PictureDownloadable(AC::GetTexturePath(type, name))) return;
    AC::SetSprite(type, name, image);
}

}  // namespace

// Opens the popup for raising talent with cards or with an item, unless the card has reached the
// limit. Both tabs share a single body, which is told of a tab change through ChangeTap.
void CardDetailController::GotoTalentPopup() {
    if (!card) return;
    if (card->talent >= MaxTalent()) {
        PageKit::PopupLayout layout;
        layout.cancel = PageKit::Cancel({}, "OK");
        PageKit::OpenText(TALENT_TITLE, "これ以上、王子開花できません", std::move(layout));
        return;
    }
    if (TalentPopup.empty() || !Engine::Templates::Contains(TalentPopup)) return;
    auto* body = Engine::InstantiateAs<CardTalentPopup>(TalentPopup, nullptr);
    if (!body) return;
    auto* popup = AC::PopupTab({"カードを使う", "アイテムを使う"}, {body->GetGameObject()});
    if (!popup) {
        // No popup has taken the body over at this point, so it would stay behind in the scene if
        // it were not destroyed.
        Engine::Object::Destroy(body->GetGameObject());
        return;
    }
    Engine::ObjectRef<CardDetailController> self(this);
    Engine::ObjectRef<CardTalentPopup> bodyRef(body);
    PopupTabOptions options;
    options.size = PopupTypes::Size::S;
    options.enableSwitchTabButton = false;
    // The confirmation's OK closes this popup through `talentPop`, so it is not left to close on
    // its own.
    options.allowAutoClose = false;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [self, bodyRef] {
        auto* talent = bodyRef.Get();
        if (!talent) return;
        // Has to come before ActionTalentOk: the selection arrives through GetParameter in
        // `returnData`, which the confirmation reads to choose its frame and fill its body.
        talent->SetParameter([self](const ReturnAction& result) {
            if (auto* page = self.Get()) page->GetParameter(result);
        });
        if (auto* page = self.Get()) page->ActionTalentOk();
    };
    popup->SetOptions(std::move(options));
    popup->tabActionDelegete = [bodyRef](int index) {
        if (auto* talent = bodyRef.Get()) talent->ChangeTap(index);
    };
    popup->Open();
    talentPop = popup;
    // The second button is taken as OK and handed over before Create, so the body has it from the
    // start. With fewer than two buttons nothing is set.
    if (popup->buttonList.size() > 1) body->okButton = popup->buttonList[1];
    body->Create(card, TalentType::CARD);
}

void CardDetailController::GetParameter(const ReturnAction& result) {
    returnData = result;
}

// Shows the selection in `returnData` for confirmation. Nothing is sent until its OK calls
// TanlentUp, which is also when the tab popup underneath closes.
void CardDetailController::ActionTalentOk() {
    if (!card || TalentConfirmPopup.empty() || !Engine::Templates::Contains(TalentConfirmPopup)) return;
    // The cards to be spent sit in the card frame, a rose item in the plain one; the popup's own
    // buttons answer, so the frame's close buttons stay hidden.
    auto* frame = Engine::InstantiateAs<Components::InnerPopup>(Components::InnerPopup::TEMPLATE, nullptr);
    auto* body =
        frame ? frame->ShowAs<CardTalentConfirmPopup>(TalentConfirmPopup, returnData.type == TalentType::CARD)
              : nullptr;
    if (!body) {
        // The frame can exist even though its body could not be made; the empty frame is then
        // removed.
        if (frame) Engine::Object::Destroy(frame->GetGameObject());
        return;
    }
    for (auto* close : {frame->closeCardFramePopup.Get(), frame->closeCardNormlPopup.Get()})
        if (close) close->GetGameObject()->SetActive(false);
    Engine::ObjectRef<CardDetailController> self(this);
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.cancel = PageKit::Cancel();
    layout.ok = PageKit::Ok([self] {
        auto* page = self.Get();
        if (!page) return;
        page->TanlentUp(page->returnData);
        if (auto* tab = page->talentPop.Get()) tab->Close();
    });
    if (PageKit::OpenBody(TALENT_TITLE, frame->GetGameObject(), std::move(layout)))
        body->Create(*card, returnData);
}

void CardDetailController::TanlentUp(const ReturnAction& result) {
    Engine::ObjectRef<CardDetailController> self(this);
    // The selection is copied into the callback, because the preload may report later, when
    // `returnData` could already hold another choice.
    PreloadVoice(State::TALENTUP, [self, result] {
        auto* page = self.Get();
        if (!page) return;
        // The request leaves first; the animation's first step follows in the same step.
        page->StartCoroutine(TalentRoutine(self, result));
        page->StartCoroutine(ShowTalentAnimation(self, result));
    });
}

// Sends the request by item or by card, waits for the answer and refreshes the page behind the
// animation. `result` is taken by value, since the routine outlives the callback that started it.
Engine::Routine CardDetailController::TalentRoutine(Engine::ObjectRef<CardDetailController> self,
                                                    ReturnAction result) {
    auto* page = self.Get();
    if (!page || !page->card) co_return;
    const int cardId = page->card->id;
    auto done = std::make_shared<bool>(false);
    // Starts at the present talent, so an answer that carries no card leaves the number as it was.
    auto talent = std::make_shared<int>(page->card->talent);
    // Shared ending of both kinds of request: it takes the talent from the first card in the
    // answer, saves, and sets the flag last, so the waiting routine finds everything in place.
    const auto onAnswer = [done, talent](const std::shared_ptr<User>& user) {
        if (user && !user->Card.empty() && user->Card.front()) *talent = user->Card.front()->talent;
        (void)LocalData::Save();
        *done = true;
    };
    // An item raise sends the card's id and a count, a card raise the card's id and the ids of the
    // cards to spend.
    if (result.type == TalentType::ITEM) {
        auto request = NewRequest<API::CardTalentByItemRequest>();
        if (!request) co_return;
        API::CardTalentPost post;
        post.userCardId = cardId;
        post.count = result.upCount;
        request->SetData(post);
        request->Send(
            [onAnswer](const API::CardTalentResponse& response) {
                // Merged into the player before onAnswer, which saves the player's data and ends
                // the wait.
                if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
                onAnswer(response.User);
            },
            {});
    } else {
        auto request = NewRequest<API::CardTalentByCardRequest>();
        if (!request) co_return;
        API::CardTalentPost post;
        post.userCardId = cardId;
        post.spendUserCardIdList = result.selectIds;
        request->SetData(post);
        const std::vector<int> spent = result.selectIds;
        request->Send(
            [onAnswer, spent](const API::CardTalentResponse& response) {
                if (LocalData::User && response.User) {
                    // The spent ids go in along with the answer, whereas the lock and parting
                    // answers pass null here. The decks are updated as well.
                    LocalData::User->UpdateCard(response.User, &spent);
                    LocalData::User->UpdateDeck(response.User);
                }
                onAnswer(response.User);
            },
            {});
    }
    // The wait reads the flag through a plain pointer: GCC 12 destroys a co_await operand's
    // captured shared_ptr twice. The routine's frame keeps `done` alive while it waits.
    bool* answered = done.get();
    co_await Engine::WaitUntil([answered] { return *answered; });
    page = self.Get();
    if (!page) co_return;
    ++page->_answered;
    // Must come before the talent is written, so that the number lands on the object now in the
    // player's list and not on the one it replaced.
    page->card = page->UpdatedCard();
    // The granted talent, as the server answered it.
    if (page->card) page->card->talent = *talent;
    page->RefreshAfterTalent();
}

// Redraws what a talent raise may affect: the picture, the level and its cap, the remaining
// experience and the pips. The stats and the gauge are not touched.
void CardDetailController::RefreshAfterTalent() {
    if (!card) return;
    AC::SetSprite(AC::SpriteType::CardL, card->CardImageId(), CharaIamge.Get());
    SetText(LevelText, std::to_string(card->Level()));
    SetText(MaxLevelText, "/" + std::to_string(card->CurrentLevelMax()));
    SetText(NextExpText, "あと" + std::to_string(card->NextLevelEp() - card->experience));
    for (std::size_t i = 0; i < AblilityGage.size(); ++i)
        if (auto* pip = AblilityGage[i].Get()) pip->SetActive(static_cast<int>(i) < card->talent);
    auto* toggle = viewSwitchButton.Get();
    // A first raise can make CanSwitchImage true on a card whose toggle Create left disabled and
    // without a listener, so both are supplied here. A toggle that is already usable keeps the
    // listener it has.
    if (toggle && !toggle->Interactable() && CanSwitchImage()) {
        toggle->SetInteractable(true);
        toggle->onValueChanged.RemoveAllListeners();
        Engine::ObjectRef<CardDetailController> self(this);
        toggle->onValueChanged.AddListener([self](bool isOn) {
            if (auto* live = self.Get()) live->ViewSwitchAction(isOn);
        });
    }
}

// Builds the animation under its canvas, hides the page behind it, sets the pictures and waits
// until it has finished. The card and the player's list are read before the only wait, because the
// answer to the talent request changes them.
Engine::Routine CardDetailController::ShowTalentAnimation(Engine::ObjectRef<CardDetailController> self,
                                                          ReturnAction result) {
    auto* page = self.Get();
    if (!page || !page->card || !page->TalentAnimationCanvas) co_return;
    auto* canvas = page->TalentAnimationCanvas.Get();
    auto* made =
        page->TalentAnimation.empty() || !Engine::Templates::Contains(page->TalentAnimation)
            ? nullptr
            : Engine::InstantiateAs<TalentAnimationSample>(page->TalentAnimation, canvas->GetTransform());
    if (!made) co_return;
    Engine::ObjectRef<TalentAnimationSample> animation(made);
    // For use before the wait only: TalentRoutine may give the page another card object while the
    // animation plays.
    Card& shown = *page->card;
    // The talent before the raise, which selects the picture shown as the old one.
    const int before = shown.talent;
    made->SetUI(shown, result, [self](bool isFin) {
        if (auto* live = self.Get()) live->TalentAnimationSkip(isFin);
    });
    if (auto* basic = page->BasicCanvas.Get()) basic->SetActive(false);
    canvas->SetActive(true);
    ShowBars(false);
    ShowPicture(AC::SpriteType::CardL, BeforeRaiseImageId(shown, before), made->CurrentCard.Get());
    ShowPicture(AC::SpriteType::CardL, AfterRaiseImageId(shown), made->AfterCard.Get());
    made->attributeNum = shown.Master().attribute;
    // Gives null for an index past the list, an empty slot or a slot without an Image. ShowPicture
    // skips null, so spent cards beyond the last slot simply get no picture.
    const auto slotImage = [made](std::size_t index) -> Engine::Image* {
        if (index >= made->_elementImg.size() || !made->_elementImg[index]) return nullptr;
        return made->_elementImg[index]->GetComponent<Engine::Image>();
    };
    if (result.type == TalentType::ITEM) {
        ShowPicture(AC::SpriteType::Icon, IconMaker::GetImageName(4, result.itemId), slotImage(0));
        made->num = 1;
    } else {
        // The spent cards are read now: the answer removes them from the player.
        std::size_t index = 0;
        for (const int id : result.selectIds) {
            if (LocalData::User)
                for (const auto& held : LocalData::User->Card)
                    if (held && held->id == id)
                        ShowPicture(AC::SpriteType::CardS, std::to_string(held->masterId), slotImage(index));
            // Moves on even when the card was not found, so the ids keep their own slots: if the
            // second of three is missing, slot 1 stays untouched and the third still goes to slot
            // 2.
            ++index;
        }
        // Counts the selected ids, not the pictures found: three spent cards give 3. An item raise
        // gives 1 whatever its upCount.
        made->num = static_cast<int>(result.selectIds.size());
    }
    // Activated only now that the pictures, the attribute and the count are set, so the animation
    // does not start without them.
    made->GetGameObject()->SetActive(true);
    if (auto* mask = page->TalentAnimationMask.Get()) {
        Engine::ObjectRef<Engine::GameObject> object(made->GetGameObject());
        // The animation object starts scaling only when the mask has finished, so 0.8 + 0.2 = 1.0
        // of tween time passes before it reaches full size. It is held by reference because it may
        // be destroyed in between.
        Platform::Tween::Scale(mask, MASK_SCALE, MASK_TIME).OnComplete([object] {
            if (auto* live = object.Get()) Platform::Tween::Scale(live->GetTransform(), 1.0f, SHOW_TIME);
        });
    }
    // A destroyed animation counts as finished; otherwise the wait could not end.
    auto played = Engine::WaitUntil([animation] {
        auto* live = animation.Get();
        return !live || live->Finished();
    });
    co_await played;
    if (auto* live = animation.Get()) live->FinishedMove();
    page = self.Get();
    // Here the voice follows the animation, whereas a level-up plays it as the counting starts.
    if (page && page->_isVoicePreloadSuccess)
        if (auto* sound = Zelvin::Game::AppliSoundManager::Instance())
            sound->PlaySound(page->_charaVoiceQueSheetName, page->_charaVoiceQueName);
}

// A call with false changes nothing. With true it undoes what ShowTalentAnimation did to the page:
// the basic canvas comes back, the animation canvas goes off and the bars return.
void CardDetailController::TalentAnimationSkip(bool isFin) {
    if (!isFin) return;
    if (auto* basic = BasicCanvas.Get()) basic->SetActive(true);
    if (auto* canvas = TalentAnimationCanvas.Get()) canvas->SetActive(false);
    ShowBars(true);
}

}  // namespace Page::CardTop
