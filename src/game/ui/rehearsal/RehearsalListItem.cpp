/*
 * Fills a rehearsal stage card either from a stage and a user or from a raid, and loads its
 * thumbnail asynchronously. Both SetData forms store the stage, request the picture, set the level
 * and apply the lock. The card can be refilled while a load is under way, so the stored thumbnail
 * path decides whether an arriving picture still belongs to it. The tap listener likewise reads
 * the stored stage at the tap.
 */
#include "ui/rehearsal/RehearsalListItem.h"

#include <utility>

#include "Assets/Sprite.h"
#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/CountDownTimeText.h"
#include "ui/FacadeBundles.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

void RehearsalListItem::SetData(int eventId, const Logic::DTOBattleStage& stageMaster,
                                const User& rehearsalUserData, bool showRemainingTime, bool isButton) {
    _stageMaster = stageMaster;
    LoadThumbnail(eventId, stageMaster.id);

    auto raid = rehearsalUserData.GetCurrentRehearsalRaid(eventId, stageMaster.id);
    if (auto* text = _levelText.Get()) text->SetText(std::to_string(raid->level));

    // The cast drops fractions, so with 0.8 seconds left the result is 0 and the time area stays
    // hidden.
    const long long seconds = static_cast<long long>(raid->GetRemainingTime().TotalSeconds());
    const bool counting = showRemainingTime && seconds > 0;
    if (auto* area = _remainingTimeArea.Get()) area->SetActive(counting);
    // The countdown is started only while its area is shown; otherwise it is left as it was.
    if (auto* countdown = _remainingTimeText.Get(); countdown && counting) {
        countdown->SetTimeText(seconds);
        countdown->SetTime(seconds, {});
    }

    ApplyLock(eventId, stageMaster.id, &rehearsalUserData);
    if (auto* button = _clickable.Get()) button->SetEnable(isButton);
}

// Takes stage, level and event from the raid itself, and checks the lock against the local user
// rather than one passed in.
void RehearsalListItem::SetData(Logic::Raid& raid) {
    _stageMaster = raid.stageMaster();
    LoadThumbnail(raid.eventId, raid.masterId);
    if (auto* text = _levelText.Get()) text->SetText(std::to_string(raid.level));
    if (auto* area = _remainingTimeArea.Get()) area->SetActive(false);
    ApplyLock(raid.eventId, raid.masterId, LocalData::User.get());
    if (auto* button = _clickable.Get()) button->SetEnable(false);
}

void RehearsalListItem::ApplyLock(int eventId, int stageId, const User* user) {
    // A stage with an event id is open for everyone. With event id 0 the user must have unlocked
    // it, and without a user it counts as closed.
    const bool open = eventId != 0 || (user && user->IsUnlockedRehearsal(stageId));
    if (auto* locked = _lockedView.Get()) locked->SetActive(!open);
    // The lock changes only the press animation here; whether the button is enabled is set by
    // SetData.
    if (auto* button = _clickable.Get())
        button->animationParam = open ? ButtonBase::animationList::scale : ButtonBase::animationList::none;
}

void RehearsalListItem::AddOnClickEventOnce(OnClick onClick) {
    if (_addedOnClickEvent) return;
    auto* button = _clickable.Get();
    if (!button) return;
    // Set only once a button was found, so a call made without one does not use up the single
    // registration.
    _addedOnClickEvent = true;
    button->onClick.AddListener(
        [self = Engine::ObjectRef<RehearsalListItem>(this), onClick = std::move(onClick)] {
            // Read at the tap: a recycled cell reports the stage it shows now.
            if (auto* cell = self.Get(); cell && onClick) onClick(cell->_stageMaster);
        });
}

void RehearsalListItem::LoadThumbnail(int eventId, int stageId) {
    const std::string path = RehearsalStaticClass::GetRehearsalStageThumbnailPath(eventId, stageId);
    // Refilling the card with the same stage ends here, which keeps the picture on show and avoids
    // a second load.
    if (path == _thumbnailPath) return;
    // Stored before the load starts, because the callback compares its own path with this one.
    _thumbnailPath = path;
    if (auto* image = _rehearsalImage.Get()) {
        // Only at the first load is the image sure to hold the template's picture; later it may
        // hold another stage's thumbnail. A separate flag records this, since the template's
        // sprite may itself be null.
        if (!_templateSpriteKept) _templateSprite = image->GetSprite();
        _templateSpriteKept = true;
        // Puts the template's picture back at once, so a recycled card does not show the former
        // stage while the new thumbnail loads.
        image->SetSprite(_templateSprite);
    }
    Engine::ObjectRef<RehearsalListItem> self(this);
    FacadeBundles::Load(
        path,
        [self, path](const FacadeBundles::Data& data) {
            auto* cell = self.Get();
            // A cell recycled meanwhile shows another stage: this picture is not its own.
            if (!cell || cell->_thumbnailPath != path) return;
            auto sprite = FacadeBundles::FirstSprite(data);
            // A bundle without a sprite leaves the template's picture in place.
            if (auto* image = cell->_rehearsalImage.Get(); image && sprite) image->SetSprite(sprite);
        },
        // A cell without its picture keeps the template's.
        [](const std::string&) {});
}

void RehearsalListItem::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    namespace Size = Palette::TextSize;
    Root(root, {300.0f, 380.0f});
    Fill(root, Palette::PANEL);
    auto* cell = root.AddComponent<RehearsalListItem>();
    cell->cellIdentifier = "rehearsal";
    cell->_clickable = root.AddComponent<ButtonBase>();
    cell->_clickable->isEnableDisableColor = false;
    auto* picture = Box(root, "RehearsalImage", TopLeft({150.0f, -140.0f}, {280.0f, 260.0f}), Palette::MIST);
    cell->_rehearsalImage = picture->GetComponent<Engine::Image>();
    auto* plate = Box(root, "LevelPlate", BottomLeft({150.0f, 60.0f}, {280.0f, 52.0f}), Palette::PINK);
    Label(*plate, "LevelCaption", BottomLeft({50.0f, 26.0f}, {80.0f, 44.0f}), {Size::LINE, Palette::WHITE},
          "Lv.");
    cell->_levelText = Label(*plate, "LevelText", BottomLeft({150.0f, 26.0f}, {120.0f, 44.0f}),
                             {Size::LARGE, Palette::WHITE, Engine::TextAnchor::MiddleLeft});
    auto* time = Box(root, "RemainingTimeArea", TopLeft({150.0f, -30.0f}, {280.0f, 40.0f}), Palette::DIM);
    Label(*time, "Caption", BottomLeft({70.0f, 20.0f}, {120.0f, 36.0f}), {Size::CAPTION, Palette::WHITE},
          "残り時間");
    // The countdown sits on the area object and writes to a label inside it, so hiding the area
    // hides caption and time together.
    auto* countdown = time->AddComponent<Components::CountDownTimeText>();
    countdown->_timeText = Label(*time, "RemainingTimeText", BottomLeft({200.0f, 20.0f}, {140.0f, 36.0f}),
                                 {Size::LINE, Palette::SALE_YELLOW});
    cell->_remainingTimeText = countdown;
    cell->_remainingTimeArea = time;
    time->SetActive(false);
    // Added last and stretched over the card, so it covers the picture, level and time. It starts
    // hidden until ApplyLock decides.
    auto* locked = Box(root, "LockedView", Stretch(), Palette::BACKDROP);
    Label(*locked, "LockedText", Centre({0.0f, 0.0f}, {260.0f, 60.0f}), {Size::LARGE, Palette::WHITE},
          "LOCK");
    cell->_lockedView = locked;
    locked->SetActive(false);
}

}  // namespace Page::Rehearsal
