/*
 * Keeps the state of one card's page: the card itself, references to the widgets that show it, and
 * the template names of the popups and animation that belong to it. Public actions such as LevelUp
 * stand beside private static routines, which receive the page as an ObjectRef instead of running
 * as members. REFS at the end lists the scene references and marks those that are optional or
 * belong to run time, so it has to stay in step with the fields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "pages/cards/CardTalentPopup.h"
#include "scene/SceneEvents.h"
#include "scene/SceneRoot.h"
#include "scene/params/CardParam.h"

namespace Engine {
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
class Toggle;
class Transform;
}  // namespace Engine
class AnimationController;
class ButtonBase;
class Card;
class PopupTab;

namespace Page::CardTop {

// The card detail "carddetail": one held card, its lock, level-up, farewell, potential board and
// picture switch.
class CardDetailController
    : public Engine::WithRefs<CardDetailController,
                              Zelvin::Game::Scene::PrefabSceneRoot<SceneChangeParam::CardParam>>,
      public Zelvin::Game::SceneEventHandler::IPrefabSceneInAnimationBeginEventHandler {
public:
    using CardParam = SceneChangeParam::CardParam;
    // The growth voice number of each kind of growth.
    enum class State { LEVELUP = 1, TALENTUP = 2 };
    static constexpr float TWEEN_TIME = 1.0f;
    static constexpr float BYE_WAIT = 0.3f;
    static constexpr const char* GROWTH_SHEET = "05_growth";

    Engine::ObjectRef<Engine::GameObject> BasicCanvas, PotentialBalloon;
    Engine::ObjectRef<ButtonBase> LevelUpButton, SkillUpButton, ByeButton, PotentialButton;
    Engine::ObjectRef<Engine::Toggle> LockButton, viewSwitchButton;
    Engine::ObjectRef<Engine::Slider> LevelSlider;
    // The page template fills this from left to right, so index 0 is the leftmost mark; it adds
    // four, all switched off.
    std::vector<Engine::ObjectRef<Engine::GameObject>> AblilityGage;
    Engine::ObjectRef<Engine::Image> CharaIamge, AttributeImage;
    Engine::ObjectRef<Engine::Text> CardNameText, LevelText, MaxLevelText, NextExpText, HeartPwText,
        BeautyPwText, BodyPwText, PotentialRateText, SkillCommentText;
    Engine::ObjectRef<::AnimationController> LevelUpEffect;
    Engine::ObjectRef<Engine::Transform> SDFrame;
    std::string ByePopup, LevelUpPopup;
    // The talent raise: the two popup bodies, the animation and the layer it plays on.
    std::string TalentPopup, TalentConfirmPopup, TalentAnimation;
    Engine::ObjectRef<Engine::GameObject> TalentAnimationCanvas;
    Engine::ObjectRef<Engine::Transform> TalentAnimationMask;
    std::vector<std::shared_ptr<Engine::Sprite>> AttributeImageList;

    // Shared ownership keeps the card alive while the page holds it. The pointer is null until a
    // card is assigned.
    std::shared_ptr<Card> card;
    int levelExp = 0;
    bool _firestView = true;
    std::string _charaVoiceQueName, _charaVoiceQueSheetName;
    bool _isVoicePreloadSuccess = false;
    ReturnAction returnData;
    // Marked RunTime in REFS and left unset by the page template, so code cannot count on it from
    // the start.
    Engine::ObjectRef<PopupTab> talentPop;

    using PrefabSceneRoot<CardParam>::Create;
    // Declaring this override would hide the base's other Create overloads; the using line above
    // keeps them callable on this type.
    void Create(std::shared_ptr<CardParam> param) override;
    // The first showing only passes; a later one (back from the potential board) redraws.
    void OnInAnimationBegin(const Zelvin::Game::SceneEventHandler::HandlerParam& handlerParam) override;
    void PotentialBackScene();
    void SetCardLevel();
    void SetLock(bool isOn);
    void GotoLevelUpPopup();
    void LevelUp(int point);
    void LevelUpAnimation(std::shared_ptr<Card> newCard);
    void GotoByePopup();
    void ByeBye();
    void ShowPotentialBoard();
    void GotoTalentPopup();
    void GetParameter(const ReturnAction& result);
    void ActionTalentOk();
    void TanlentUp(const ReturnAction& result);
    void TalentAnimationSkip(bool isFin);
    void ViewSwitchAction(bool isOn);
    void TapOnCardImage();
    void PreloadVoice(State state, std::function<void()> callback);
    // The growth voice's cue of a character: "9", the character in two digits, the voice number in three.
    [[nodiscard]] static std::string GrowthCue(int charaId, State state);

    // Requests answered since the page was built (lock, level-up, farewell).
    [[nodiscard]] int Answered() const { return _answered; }

private:
    [[nodiscard]] bool CanSwitchImage() const;
    void LoadLargeImage();
    void SetLockToggleFromCard();
    std::shared_ptr<Card> UpdatedCard() const;
    // The routines are static and take the page handle by value, so each has its own copy and no
    // implicit this. Private members are still reachable through the handle.
    static Engine::Routine LockRoutine(Engine::ObjectRef<CardDetailController> self);
    static Engine::Routine LevelUpRoutine(Engine::ObjectRef<CardDetailController> self, int point);
    static Engine::Routine ByeRoutine(Engine::ObjectRef<CardDetailController> self);
    // The result is taken by value here, while TanlentUp receives a reference, so the routine does
    // not depend on the caller's object lasting as long as it does.
    static Engine::Routine TalentRoutine(Engine::ObjectRef<CardDetailController> self, ReturnAction result);
    static Engine::Routine ShowTalentAnimation(Engine::ObjectRef<CardDetailController> self,
                                               ReturnAction result);
    void RefreshAfterTalent();
    bool _locking = false;
    int _answered = 0;

public:
    // Member pointers in a static initializer can name only fields declared earlier in the class,
    // so this table must stay below them. A new scene reference needs an entry here as well as a
    // declaration; wrap it in Optional if a page may lack it, as with LevelUpEffect, which the
    // page template does not set.
    static constexpr auto REFS = Engine::Refs(
        Engine::Optional(&CardDetailController::BasicCanvas), &CardDetailController::PotentialBalloon,
        &CardDetailController::LevelUpButton, Engine::Optional(&CardDetailController::SkillUpButton),
        &CardDetailController::ByeButton, &CardDetailController::PotentialButton,
        &CardDetailController::LockButton, &CardDetailController::viewSwitchButton,
        &CardDetailController::LevelSlider, &CardDetailController::AblilityGage,
        &CardDetailController::CharaIamge, &CardDetailController::AttributeImage,
        &CardDetailController::CardNameText, &CardDetailController::LevelText,
        &CardDetailController::MaxLevelText, &CardDetailController::NextExpText,
        &CardDetailController::HeartPwText, &CardDetailController::BeautyPwText,
        &CardDetailController::BodyPwText, &CardDetailController::PotentialRateText,
        &CardDetailController::SkillCommentText, Engine::Optional(&CardDetailController::LevelUpEffect),
        &CardDetailController::SDFrame, Engine::Optional(&CardDetailController::TalentAnimationCanvas),
        Engine::Optional(&CardDetailController::TalentAnimationMask),
        Engine::RunTime(&CardDetailController::talentPop));
};

}  // namespace Page::CardTop
