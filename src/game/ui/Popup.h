#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/PopupOptions.h"

// A framed window with a title, a body text and a row of buttons.
// FIXME: a stand-in without drawing or animation until the popup widgets are built: it keeps its
// title, text and options, lists itself as open from Open to Close, and its buttons follow the
// close rule (an action closes the popup first when allowAutoClose is on; a button without an
// action always closes it). Closing ends at once.
class Popup : public std::enable_shared_from_this<Popup> {
public:
    using Size = PopupTypes::Size;
    using ButtonImageTypes = PopupTypes::ButtonImageTypes;
    using ButtonInfo = PopupTypes::ButtonInfo;

    Popup(std::string title, std::string text);
    virtual ~Popup() = default;

    // Applies the options; a missing button list is built from the shortcuts (cancel left of OK,
    // only the cancel button answers the back key) and buttons without a title are dropped.
    void SetOptions(PopupOptions opt);
    virtual void Open();
    // A second Close does nothing.
    virtual void Close();
    void OnClickButton(std::size_t buttonIndex);
    // Offers the back key to the popup opened last; true when a popup took it.
    static bool OnNativeBackButton();

    [[nodiscard]] const std::string& title() const { return _title; }
    [[nodiscard]] const std::string& text() const { return _text; }
    [[nodiscard]] const PopupOptions& options() const { return _options; }
    // The buttons shown, left to right.
    [[nodiscard]] const std::vector<ButtonInfo>& buttons() const;
    [[nodiscard]] bool isOpen() const;

    // The open popups in the order they were opened.
    static const std::vector<std::shared_ptr<Popup>>& popupList();
    // Forgets every open popup without running anything (tests).
    static void ClearAll();

private:
    std::string _title;
    std::string _text;
    PopupOptions _options;
};
