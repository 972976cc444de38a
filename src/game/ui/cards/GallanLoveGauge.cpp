/*
 * Shows a character's rank and experience and animates a rise rank by rank. SetData draws a still
 * state and switches to the max view at the rank limit. GaugeAnimationWithLevelUp runs one tween
 * for the current rank, whose completion calls StepEnd; that either finishes or moves the working
 * character to the next rank and calls back for another tween. The working character carries the
 * progress between steps, and _gaugeAnimationCompleteAll marks a rise that has ended.
 */
#include "ui/cards/GallanLoveGauge.h"

#include <utility>

#include "Core/GameObject.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/cards/ExpGauge.h"

namespace Components {
namespace {

using Logic::Chara;

bool AtMaxRank(Chara& chara) {
    return chara.Level() >= chara.Master().levelUpperLimit;
}

float Fill(Chara& chara) {
    return ExpGauge::Fraction(chara.experience, chara.TotalExp(), chara.NextExp());
}

}  // namespace

void GallanLoveGauge::SetData(Chara chara) {
    if (AtMaxRank(chara)) {
        ShowMaxRankView(std::move(chara));
        return;
    }
    const int total = chara.TotalExp();
    // Experience is stored as a running total, so the rank's start is subtracted from both
    // numbers: 130 in a rank from 100 to 180 reads 30 of 80, and the gauge stands at 0.375.
    SetExpText(std::to_string(chara.experience - total), std::to_string(chara.NextExp() - total));
    if (auto* text = _expRank.Get()) text->SetText(std::to_string(chara.Level()));
    if (auto* slider = _expGuage.Get()) slider->SetValue(Fill(chara));
}

void GallanLoveGauge::ShowMaxRankView(Chara chara) {
    if (auto* view = _expProgressView.Get()) view->SetActive(false);
    if (auto* view = _expMaxView.Get()) view->SetActive(true);
    // Shows the limit itself, so a level above it still reads as the limit.
    if (auto* text = _expRank.Get()) text->SetText(std::to_string(chara.Master().levelUpperLimit));
    if (auto* slider = _expGuage.Get()) slider->SetValue(1.0f);
}

// Also switches from the max view back to the progress view, so callers need not do it.
void GallanLoveGauge::SetExpText(const std::string& exp, const std::string& next) {
    if (auto* view = _expProgressView.Get()) view->SetActive(true);
    if (auto* view = _expMaxView.Get()) view->SetActive(false);
    if (auto* text = _exp.Get()) text->SetText(exp);
    if (auto* text = _expNext.Get()) text->SetText(next);
}

void GallanLoveGauge::GuageAnimation(float from, float to, std::function<void()> callback) {
    ExpGauge::Animate(_expGuage.Get(), from, to, std::move(callback));
}

// A rise from rank 2 to rank 4 takes three tweens: rank 2 to full, rank 3 to full, then rank 4 up
// to the fill of newChara.
void GallanLoveGauge::GaugeAnimationWithLevelUp(Chara oldChara, Chara newChara,
                                                std::function<void()> callback, bool isFirst) {
    Chara working = std::move(oldChara);
    if (isFirst) {
        // A fresh record: the caller's stays as it was.
        Chara fresh;
        fresh.id = working.id;
        fresh.masterId = working.masterId;
        fresh.experience = working.experience;
        working = std::move(fresh);
        // Cleared only on the first call; a follow-up step that finds it set stops without running
        // the callback.
        _gaugeAnimationCompleteAll = false;
    } else if (_gaugeAnimationCompleteAll) {
        return;
    }
    if (AtMaxRank(working)) {
        ShowMaxRankView(working);
        if (callback) callback();
        return;
    }
    const bool rankUp = working.Level() < newChara.Level();
    float target = 1.0f;
    if (rankUp) {
        // The gauge is about to run full, so both numbers show the whole span, such as 80 and 80.
        const std::string span = std::to_string(working.NextExp() - working.TotalExp());
        SetExpText(span, span);
    } else {
        const int total = newChara.TotalExp();
        target = Fill(newChara);
        SetExpText(std::to_string(newChara.experience - total), std::to_string(newChara.NextExp() - total));
    }
    const float start = Fill(working);
    // The lambda owns copies of both characters, since this call has returned by the time the
    // tween ends. If the gauge is gone by then, the step and the callback are both dropped.
    GuageAnimation(
        start, target,
        [self = Engine::ObjectRef<GallanLoveGauge>(this), working, newChara, callback, rankUp]() mutable {
            if (auto* gauge = self.Get())
                gauge->StepEnd(std::move(working), std::move(newChara), std::move(callback), rankUp);
        });
}

void GallanLoveGauge::StepEnd(Chara working, Chara newChara, std::function<void()> callback, bool rankUp) {
    if (!rankUp) {
        // Set before the callback runs, so a callback that starts another rise can clear it again
        // without this step overwriting that.
        _gaugeAnimationCompleteAll = true;
        working.experience = newChara.experience;
        SetData(working);
        if (callback) callback();
        return;
    }
    const int before = working.Level();
    // Level follows from experience, so raising it to the start of the next rank is what moves the
    // character up.
    working.experience = working.NextExp();
    if (working.Level() <= before) {
        // The table holds no next rank (or one that starts no higher): stepping on would never end.
        _gaugeAnimationCompleteAll = true;
        SetData(newChara);
        if (callback) callback();
        return;
    }
    // Takes a copy, because working is still needed for the next step. It shows the new rank
    // before its tween starts, or the max view if the limit is reached, where the rise ends.
    SetData(working);
    if (AtMaxRank(working)) {
        if (callback) callback();
        return;
    }
    GaugeAnimationWithLevelUp(std::move(working), std::move(newChara), std::move(callback), false);
}

void GallanLoveGauge::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    Root(root, {360.0f, 64.0f});
    auto* gauge = root.AddComponent<GallanLoveGauge>();
    auto* rank = Box(root, "Rank", BottomLeft({32.0f, 32.0f}, {56.0f, 56.0f}), Palette::PINK);
    Label(*rank, "Caption", TopLeft({28.0f, -10.0f}, {56.0f, 18.0f}),
          {Palette::TextSize::TINY, Palette::WHITE}, "RANK");
    gauge->_expRank = Label(*rank, "ExpRank", BottomLeft({28.0f, 20.0f}, {56.0f, 34.0f}),
                            {Palette::TextSize::NUMBER, Palette::WHITE});
    gauge->_expGuage =
        Gauge(root, "ExpGauge", BottomLeft({214.0f, 14.0f}, {280.0f, 14.0f}), Palette::MIST, Palette::PINK);
    auto* progress = Rect(root, "ExpProgressView", BottomLeft({214.0f, 44.0f}, {280.0f, 28.0f}));
    gauge->_exp = Label(*progress, "Exp", BottomLeft({70.0f, 14.0f}, {140.0f, 28.0f}),
                        {Palette::TextSize::SMALL, Palette::INK, Engine::TextAnchor::MiddleLeft});
    gauge->_expNext = Label(*progress, "ExpNext", BottomLeft({210.0f, 14.0f}, {140.0f, 28.0f}),
                            {Palette::TextSize::SMALL, Palette::HINT, Engine::TextAnchor::MiddleRight});
    gauge->_expProgressView = progress;
    auto* max = Label(root, "ExpMaxView", BottomLeft({214.0f, 44.0f}, {280.0f, 28.0f}),
                      {Palette::TextSize::CAPTION, Palette::GOLD}, "MAX");
    // Occupies the same place as the progress view, so only one of the two may be visible.
    max->GetGameObject()->SetActive(false);
    gauge->_expMaxView = max->GetGameObject();
}

}  // namespace Components
