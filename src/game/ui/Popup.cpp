#include "ui/Popup.h"

#include <algorithm>
#include <utility>

#include "app/AC.h"

namespace {

std::vector<std::shared_ptr<Popup>>& OpenList() {
    static std::vector<std::shared_ptr<Popup>> list;
    return list;
}

}  // namespace

Popup::Popup(std::string title, std::string text) : _title(std::move(title)), _text(std::move(text)) {}

void Popup::SetOptions(PopupOptions opt) {
    _options = std::move(opt);
    if (!_options.buttonInfoList) {
        std::vector<ButtonInfo> list;
        if (_options.cancelButtonTitle && !_options.cancelButtonTitle->empty()) {
            ButtonInfo cancel;
            cancel.title = *_options.cancelButtonTitle;
            cancel.imageType = ButtonImageTypes::CANCEL_M;
            cancel.onClick = _options.cancelButtonDelegate;
            cancel.isNativeBackButton = true;
            list.push_back(std::move(cancel));
        }
        if (_options.okButtonTitle && !_options.okButtonTitle->empty()) {
            ButtonInfo ok;
            ok.title = *_options.okButtonTitle;
            ok.imageType = ButtonImageTypes::OK_M;
            ok.onClick = _options.okButtonDelegate;
            list.push_back(std::move(ok));
        }
        _options.buttonInfoList = std::move(list);
    }
    auto& list = *_options.buttonInfoList;
    list.erase(std::remove_if(list.begin(), list.end(), [](const ButtonInfo& b) { return b.title.empty(); }),
               list.end());
}

const std::vector<Popup::ButtonInfo>& Popup::buttons() const {
    static const std::vector<ButtonInfo> none;
    return _options.buttonInfoList ? *_options.buttonInfoList : none;
}

void Popup::Open() {
    if (isOpen()) return;
    OpenList().push_back(shared_from_this());
    ++AC::activePopupCount;
}

void Popup::Close() {
    auto& list = OpenList();
    auto found = std::find(list.begin(), list.end(), shared_from_this());
    if (found == list.end()) return;
    if (_options.closeAnimationStartDelegate) _options.closeAnimationStartDelegate();
    // Kept alive until the end-of-close delegate has run.
    auto self = *found;
    list.erase(std::find(list.begin(), list.end(), self));
    --AC::activePopupCount;
    if (_options.enableCloseAnimationFinishDelegate && _options.closeAnimationEndDelegate)
        _options.closeAnimationEndDelegate();
}

void Popup::OnClickButton(std::size_t buttonIndex) {
    auto self = shared_from_this();
    const auto& list = buttons();
    if (buttonIndex < list.size() && list[buttonIndex].onClick) {
        // A copy: closing may run delegates that drop this popup's options.
        auto action = list[buttonIndex].onClick;
        if (_options.allowAutoClose) Close();
        action();
        return;
    }
    Close();
}

bool Popup::OnNativeBackButton() {
    auto& list = OpenList();
    if (list.empty()) return false;
    auto last = list.back();
    if (!last->_options.enableNativeBackButton) return true;
    const auto& buttons = last->buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i].isNativeBackButton) {
            last->OnClickButton(i);
            break;
        }
    }
    return true;
}

bool Popup::isOpen() const {
    const auto& list = OpenList();
    return std::any_of(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
}

const std::vector<std::shared_ptr<Popup>>& Popup::popupList() {
    return OpenList();
}

void Popup::ClearAll() {
    AC::activePopupCount -= static_cast<int>(OpenList().size());
    OpenList().clear();
}
