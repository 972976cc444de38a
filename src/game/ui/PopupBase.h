#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Animation/Animator.h"
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"
#include "Core/RectTransform.h"
#include "UI/Canvas.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/LayoutRebuilder.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "ui/ButtonBase.h"
#include "ui/PopupOptions.h"
#include "ui/TextBase.h"

// What the plain and the tabbed popup share: the frame, the button row, the open list of their
// kind, the count and sorting order, the closing animation and the back key. `Options` is the
// kind's options record.
template <class Derived, class Options>
class PopupBase : public Engine::Behaviour {
public:
    using Size = PopupTypes::Size;
    using ButtonImageTypes = PopupTypes::ButtonImageTypes;
    using ButtonImageInfo = PopupTypes::ButtonImageInfo;
    using ButtonInfo = PopupTypes::ButtonInfo;

    static constexpr int SORTING_ORDER_BASE = 1000;
    static constexpr const char* HIDE_TRIGGER = "hide";
    static constexpr const char* OPEN_STATE = "open";
    static constexpr const char* OPEN_FINISH_EVENT = "OnOpenAnimationFinish";
    static constexpr const char* CLOSE_FINISH_EVENT = "OnCloseAnimationFinish";

    Engine::ObjectRef<Engine::GameObject> popupObject;
    Engine::ObjectRef<Engine::Text> titleText;
    Engine::ObjectRef<Engine::GameObject> bodyObject;
    std::vector<Engine::ObjectRef<ButtonBase>> buttonList;
    Engine::ObjectRef<Engine::HorizontalLayoutGroup> buttons;
    Engine::ObjectRef<Engine::Animator> animator;
    std::optional<Options> options;
    std::map<Size, Engine::Vector2> sizeList = PopupTypes::DefaultSizeList();
    std::vector<ButtonImageInfo> buttonImageInfos;

    // Restyles slot `index` with the look `type` and shows it; its label and action stay.
    void SetButton(std::size_t index, ButtonImageTypes type) {
        if (index >= buttonList.size()) return;
        auto* slot = buttonList[index].Get();
        if (!slot) return;
        const ButtonImageInfo* look = nullptr;
        for (const auto& info : buttonImageInfos) {
            if (info.buttonImageType == type) {
                look = &info;
                break;
            }
        }
        switch (type) {
            case ButtonImageTypes::OK_M:
            case ButtonImageTypes::OK_L:
                slot->se = ButtonBase::seList::common_yes;
                break;
            case ButtonImageTypes::CANCEL_M:
            case ButtonImageTypes::CANCEL_L:
                slot->se = ButtonBase::seList::common_no;
                break;
            default:
                break;
        }
        slot->SetImage(look ? look->sprite : nullptr, look && look->sprite);
        slot->SetMaterial(look ? look->textMaterial : nullptr);
        slot->SetVisible(true);
    }

    virtual void Open() {
        OpenList().push_back(Self());
        ++AC::activePopupCount;
        SetOrderInLayer(SORTING_ORDER_BASE + AC::activePopupCount);
        const bool stillShown = GetGameObject()->ActiveSelf();
        GetGameObject()->SetActive(true);
        // Opened again before its closing animation ended (a kept popup): it grows in again, and
        // the end of that closing no longer hides it.
        if (auto* anim = animator.Get(); stillShown && anim) {
            anim->ResetTrigger(HIDE_TRIGGER);
            anim->Play(OPEN_STATE);
        }
        if (!animator) OnOpenAnimationFinish();
    }

    // A popup that is not open is left alone, so a second Close does nothing.
    virtual void Close() {
        if (!IsListed()) return;
        Engine::ObjectRef<Derived> self = Self();
        if (options && options->closeAnimationStartDelegate) options->closeAnimationStartDelegate();
        if (!self) return;
        Unlist();
        if (auto* anim = animator.Get(); anim && anim->IsActiveAndEnabled()) {
            anim->SetTrigger(HIDE_TRIGGER);
        } else {
            OnCloseAnimationFinish();
        }
    }

    void OnOpenAnimationFinish() {
        if (options && options->openAnimationEndDelegate) options->openAnimationEndDelegate();
    }

    void OnCloseAnimationFinish() {
        if (IsListed()) return;  // opened again meanwhile
        if (options && !options->enableCloseAnimationFinishDelegate) {
            GetGameObject()->SetActive(false);
            return;
        }
        auto onEnd = options ? options->closeAnimationEndDelegate : std::function<void()>{};
        Engine::Object::Destroy(GetGameObject());
        if (onEnd) onEnd();
    }

    // Offers the back key to the popup of this kind opened last; true when one took it.
    static bool OnNativeBackButton() {
        auto& list = OpenList();
        std::erase_if(list, [](const Engine::ObjectRef<Derived>& p) { return !p; });
        if (list.empty()) return false;
        Derived* top = list.back().Get();
        if (top->options && !top->options->enableNativeBackButton) return true;
        if (!top->options || !top->options->buttonInfoList) return true;
        const auto& infos = *top->options->buttonInfoList;
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (infos[i].isNativeBackButton) {
                top->OnClickButton(i);
                break;
            }
        }
        return true;
    }

    void SetOrderInLayer(int value) {
        if (auto* canvas = UiCanvas()) canvas->sortingOrder = value;
    }
    void SetOrderInLayer(const std::string& value) {
        if (auto* canvas = UiCanvas()) canvas->sortingLayerName = value;
    }
    [[nodiscard]] int SortingOrder() {
        auto* canvas = UiCanvas();
        return canvas ? canvas->sortingOrder : 0;
    }
    [[nodiscard]] bool IsListed() const {
        const auto& list = OpenList();
        return std::any_of(list.begin(), list.end(), [this](const auto& p) { return p.Get() == this; });
    }

    // The open popups of this kind, in opening order.
    static std::vector<Engine::ObjectRef<Derived>>& OpenList() {
        static std::vector<Engine::ObjectRef<Derived>> list;
        return list;
    }
    // Forgets every open popup of this kind and the count (tests).
    static void ResetOpenList() {
        AC::activePopupCount -= static_cast<int>(OpenList().size());
        OpenList().clear();
    }

protected:
    Derived* Self() { return static_cast<Derived*>(this); }

    // The action of button `index`, or none (out of range, no list, no action).
    [[nodiscard]] std::function<void()> ActionAt(std::size_t index) const {
        if (!options || !options->buttonInfoList || index >= options->buttonInfoList->size()) return {};
        return (*options->buttonInfoList)[index].onClick;
    }

    void TakeAnimator() {
        animator = GetGameObject()->template GetComponent<Engine::Animator>();
        auto* anim = animator.Get();
        if (!anim) return;
        Engine::ObjectRef<Derived> self = Self();
        anim->AddEventHandler(
            OPEN_FINISH_EVENT,
            [self] {
                if (auto* p = self.Get()) p->OnOpenAnimationFinish();
            },
            self);
        anim->AddEventHandler(
            CLOSE_FINISH_EVENT,
            [self] {
                if (auto* p = self.Get()) p->OnCloseAnimationFinish();
            },
            self);
    }

    // Builds the list from the shortcuts when none is given, drops untitled entries and shows one
    // slot per remaining entry; extra entries stay hidden.
    void ApplyButtons(Options& opt) {
        if (!opt.buttonInfoList) {
            opt.buttonInfoList.emplace();
            if (opt.cancelButtonTitle && !opt.cancelButtonTitle->empty()) {
                ButtonInfo cancel;
                cancel.title = *opt.cancelButtonTitle;
                cancel.imageType = ButtonImageTypes::CANCEL_M;
                cancel.onClick = opt.cancelButtonDelegate;
                cancel.isNativeBackButton = true;
                opt.buttonInfoList->push_back(std::move(cancel));
            }
            if (opt.okButtonTitle && !opt.okButtonTitle->empty()) {
                ButtonInfo ok;
                ok.title = *opt.okButtonTitle;
                ok.imageType = ButtonImageTypes::OK_M;
                ok.onClick = opt.okButtonDelegate;
                opt.buttonInfoList->push_back(std::move(ok));
            }
        }
        for (auto& slot : buttonList) {
            if (auto* b = slot.Get()) b->SetVisible(false);
        }
        auto& infos = *opt.buttonInfoList;
        std::erase_if(infos, [](const ButtonInfo& info) { return info.title.empty(); });
        for (std::size_t i = 0; i < infos.size() && i < buttonList.size(); ++i) {
            auto* slot = buttonList[i].Get();
            if (!slot) continue;
            SetButton(i, infos[i].imageType);
            slot->SetText(infos[i].title);
            slot->SetFontSize(infos[i].fontSize);
        }
        if (auto* row = buttons.Get())
            Engine::LayoutRebuilder::MarkLayoutForRebuild(row->GetTransform()->AsRect());
        if (auto* frame = popupObject.Get()) {
            if (auto* rt = frame->GetTransform()->AsRect()) rt->SetSizeDelta(sizeList[opt.size]);
        }
    }

    void Awake() override {
        for (std::size_t i = 0; i < buttonList.size(); ++i) {
            auto* slot = buttonList[i].Get();
            if (!slot) continue;
            Engine::ObjectRef<Derived> self = Self();
            slot->onClick.AddListener([self, i] {
                if (auto* p = self.Get()) p->OnClickButton(i);
            });
        }
    }

    // A class template: taking WithRefs as its base would make every inherited name dependent, so
    // it forwards to its declared list itself.
    void RemapReferences(const Engine::CloneMap& map) override {
        Engine::Behaviour::RemapReferences(map);
        Engine::Detail::RemapDeclared(*this, map);
    }
    void DeclaredReferences(std::vector<DeclaredRefs>& out) const override {
        Engine::Behaviour::DeclaredReferences(out);
        DeclaredRefs group{"PopupBase", {}};
        Engine::Detail::CollectDeclared(*this, group.refs);
        out.push_back(std::move(group));
    }

    // A popup torn down with its page while open leaves the list and the count.
    void OnDestroy() override {
        if (IsListed()) Unlist();
    }

private:
    void Unlist() {
        auto& list = OpenList();
        std::erase_if(list, [this](const auto& p) { return !p || p.Get() == this; });
        --AC::activePopupCount;
    }
    Engine::Canvas* UiCanvas() {
        auto* canvas = GetGameObject()->template GetComponent<Engine::Canvas>();
        if (canvas) canvas->overrideSorting = true;
        return canvas;
    }

public:
    static constexpr auto REFS =
        Engine::Refs(&PopupBase::popupObject, &PopupBase::titleText, &PopupBase::bodyObject,
                     &PopupBase::buttonList, &PopupBase::buttons, Engine::RunTime(&PopupBase::animator));
};
