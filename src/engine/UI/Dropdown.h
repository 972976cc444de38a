#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Object.h"
#include "UI/Event.h"
#include "UI/Selectable.h"

namespace Engine {

class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;

// A choice among options. The caption shows the chosen option. A click opens the list: a copy of
// `templateRect` (normally inactive) placed beside it, drawn above everything (a canvas with
// sorting order 30000), with one copy of its first Toggle per option (label and image found in
// each copy where itemText and itemImage sit in the template), and a full-screen blocker just below
// it that closes the list when pressed. Choosing an item sets the value and closes the list.
class Dropdown : public Copyable<Dropdown, Selectable>, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Sprite> image;
    };
    static constexpr int LIST_SORTING_ORDER = 30000;

    Dropdown() = default;
    // Settings, options and value; an open list is not copied.
    Dropdown(const Dropdown& other);

    ObjectRef<RectTransform> templateRect;
    ObjectRef<Text> captionText;
    ObjectRef<Image> captionImage;
    ObjectRef<Text> itemText;
    ObjectRef<Image> itemImage;
    std::vector<OptionData> options;
    Event<int> onValueChanged;

    [[nodiscard]] int Value() const { return _value; }
    // Clamped to the options; ignored without options; fires onValueChanged when it changes.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    // Writes the chosen option into the caption (after options were edited).
    void RefreshShownValue();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(std::initializer_list<std::string_view> texts);
    void AddOptions(const std::vector<OptionData>& data);
    void ClearOptions();

    void Show();
    void Hide();
    [[nodiscard]] bool IsExpanded() const { return static_cast<bool>(_list); }
    // The open list's item objects, in option order.
    [[nodiscard]] std::vector<GameObject*> ListItems() const;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int value, bool sendCallback);
    void OnSelectItem(int index);

    int _value = 0;
    ObjectRef<GameObject> _list;
    ObjectRef<GameObject> _blocker;
    std::vector<ObjectRef<GameObject>> _items;

public:
    static constexpr auto REFS =
        Engine::Refs(&Dropdown::templateRect, &Dropdown::captionText, &Dropdown::captionImage,
                     &Dropdown::itemText, &Dropdown::itemImage);
};

}  // namespace Engine
