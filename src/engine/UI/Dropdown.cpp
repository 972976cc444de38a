/*
 * Keeps a chosen index into a list of options, mirrors it in a caption, and builds a popup list on
 * demand. Show clones the template, fills one item per option and hooks each item's toggle to
 * OnSelectItem, which sets the value and then hides the list. Item parts are located by name path,
 * because itemText and itemImage point into the template and not into the clones. Listeners can
 * destroy the dropdown, so code that runs after them checks an ObjectRef to it first.
 */
#include "UI/Dropdown.h"

#include <algorithm>
#include <optional>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/PointerEventData.h"
#include "UI/Text.h"
#include "UI/Toggle.h"

namespace Engine {
namespace {

// The path of names from `root` down to `node` ("" for root itself), or nullopt when `node` is
// not inside `root`.
std::optional<std::string> RelativePath(const Transform* root, const Transform* node) {
    // Names are gathered from the node upwards and joined in reverse: for a node C under B under
    // the root, {C, B} becomes "B/C".
    std::vector<std::string> names;
    for (const Transform* t = node; t; t = t->Parent()) {
        if (t == root) {
            std::string path;
            for (auto it = names.rbegin(); it != names.rend(); ++it) {
                if (!path.empty()) path += '/';
                path += *it;
            }
            return path;
        }
        names.push_back(t->GetGameObject()->Name());
    }
    return std::nullopt;
}

// An empty path means the component sits on `root` itself; a missing path means there is nothing
// to look for.
template <class T>
T* FindIn(GameObject* root, const std::optional<std::string>& path) {
    if (!root || !path) return nullptr;
    Transform* t = path->empty() ? root->GetTransform() : root->GetTransform()->Find(*path);
    return t ? t->GetGameObject()->GetComponent<T>() : nullptr;
}

void DestroyLater(const ObjectRef<GameObject>& ref) {
    if (GameObject* go = ref.Get(); go && !go->IsDestroyPending()) Object::Destroy(go);
}

}  // namespace

// Members are listed by hand, so a new setting has to be added here to survive cloning.
Dropdown::Dropdown(const Dropdown& other)
    : Copyable(other),
      templateRect(other.templateRect),
      captionText(other.captionText),
      captionImage(other.captionImage),
      itemText(other.itemText),
      itemImage(other.itemImage),
      options(other.options),
      onValueChanged(other.onValueChanged),
      _value(other._value) {}

void Dropdown::Set(int value, bool sendCallback) {
    if (options.empty()) return;
    // With three options, 9 becomes 2 and -1 becomes 0. The comparison comes after the clamp, so 9
    // while 2 is chosen changes nothing and fires nothing.
    value = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    if (value == _value) return;
    _value = value;
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(_value);
}

void Dropdown::RefreshShownValue() {
    OptionData data;
    // `options` is public and may have shrunk since _value was set, hence the clamp. Without
    // options the caption text is blanked and the image disabled.
    if (!options.empty())
        data = options[static_cast<std::size_t>(std::clamp(_value, 0, static_cast<int>(options.size()) - 1))];
    if (Text* caption = captionText.Get()) caption->SetText(data.text);
    if (Image* image = captionImage.Get()) {
        // The null test must come before the move below, which empties data.image.
        image->SetEnabled(data.image != nullptr);
        image->SetSprite(std::move(data.image));
    }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts)
        options.push_back({t, nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(std::initializer_list<std::string_view> texts) {
    for (auto t : texts)
        options.push_back({std::string(t), nullptr});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& data) {
    options.insert(options.end(), data.begin(), data.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // The value returns to 0 without onValueChanged being fired.
    _value = 0;
    RefreshShownValue();
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || _list) return;
    RectTransform* tmpl = templateRect.Get();
    if (!tmpl) {
        Debug::LogError("Dropdown '" + GetGameObject()->Name() + "' has no template.");
        return;
    }
    Toggle* itemToggle = tmpl->GetGameObject()->GetComponentInChildren<Toggle>(true);
    auto itemPath = itemToggle ? RelativePath(tmpl, itemToggle->GetTransform()) : std::nullopt;
    // An empty path means the Toggle is on the template root, which leaves no separate item to
    // clone inside the list.
    if (!itemPath || itemPath->empty()) {
        Debug::LogError("Dropdown '" + GetGameObject()->Name() +
                        "': the template has no item Toggle below it.");
        return;
    }
    auto textPath =
        itemText ? RelativePath(itemToggle->GetTransform(), itemText->GetTransform()) : std::nullopt;
    auto imagePath =
        itemImage ? RelativePath(itemToggle->GetTransform(), itemImage->GetTransform()) : std::nullopt;
    ObjectRef<Dropdown> self(this);

    Canvas* canvas = Canvas::FindCanvasFor(GetGameObject());
    // Without a canvas there is no blocker, but the list still opens.
    if (Canvas* root = canvas ? canvas->RootCanvas() : nullptr) {
        GameObject* blocker = GameObject::CreateUI("Blocker", root->GetTransform());
        RectTransform* rt = blocker->GetTransform()->AsRect();
        rt->SetAnchorMin({0.0f, 0.0f});
        rt->SetAnchorMax({1.0f, 1.0f});
        rt->SetSizeDelta({0.0f, 0.0f});
        rt->SetAnchoredPosition({0.0f, 0.0f});
        auto* blockerCanvas = blocker->AddComponent<Canvas>();
        blockerCanvas->overrideSorting = true;
        // 29999, so the blocker covers the rest of the UI while the list at 30000 stays above it.
        blockerCanvas->sortingOrder = LIST_SORTING_ORDER - 1;
        blocker->AddComponent<Image>()->SetColor(Color::clear());
        auto* button = blocker->AddComponent<Button>();
        button->transition = Selectable::Transition::None;
        button->onClick.AddListener([self] {
            if (Dropdown* d = self.Get()) d->Hide();
        });
        _blocker = blocker->Ref();
    }

    GameObject* list = Instantiate(tmpl->GetGameObject(), tmpl->Parent(), false);
    list->SetName("Dropdown List");
    auto* listCanvas = list->GetComponent<Canvas>();
    if (!listCanvas) listCanvas = list->AddComponent<Canvas>();
    listCanvas->overrideSorting = true;
    listCanvas->sortingOrder = LIST_SORTING_ORDER;
    // Stored before activation, which can run other components' code; from here on IsExpanded is
    // true and Hide can find the list.
    _list = list->Ref();
    list->SetActive(true);
    if (!self) return;

    // The path was taken in the template and resolves in the clone because both have the same
    // child names.
    Transform* itemTemplate = list->GetTransform()->Find(*itemPath);
    if (!itemTemplate) return;
    _items.clear();
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = Instantiate(itemTemplate->GetGameObject(), itemTemplate->Parent(), false);
        item->SetName("Item " + std::to_string(i) + ": " + options[i].text);
        item->SetActive(true);
        if (Text* label = FindIn<Text>(item, textPath)) label->SetText(options[i].text);
        if (Image* image = FindIn<Image>(item, imagePath)) {
            image->SetSprite(options[i].image);
            image->SetEnabled(options[i].image != nullptr);
        }
        if (auto* toggle = item->GetComponent<Toggle>()) {
            // The mark is set silently and before the listener is added, so opening the list does
            // not count as a choice.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == _value);
            int index = static_cast<int>(i);
            // The toggle's new state is ignored: pressing the option already chosen switches it
            // off, yet still arrives here, leaves the value alone and closes the list.
            toggle->onValueChanged.AddListener([self, index](bool) {
                if (Dropdown* d = self.Get()) d->OnSelectItem(index);
            });
        }
        _items.push_back(item->Ref());
    }
    // The clone's own item was only the source for the copies and must not show as an extra entry.
    itemTemplate->GetGameObject()->SetActive(false);
}

void Dropdown::Hide() {
    DestroyLater(_list);
    DestroyLater(_blocker);
    // Destruction is deferred, so the refs are dropped now to make IsExpanded false at once and
    // let Show open a new list.
    _list.Reset();
    _blocker.Reset();
    _items.clear();
}

std::vector<GameObject*> Dropdown::ListItems() const {
    std::vector<GameObject*> out;
    for (auto& ref : _items) {
        if (GameObject* go = ref.Get()) out.push_back(go);
    }
    return out;
}

void Dropdown::OnSelectItem(int index) {
    // A listener of onValueChanged may destroy this dropdown, after which Hide must not run.
    ObjectRef<Dropdown> self(this);
    SetValue(index);
    if (self) Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    Show();
}

void Dropdown::OnDisable() {
    // The list hangs under the template's parent and the blocker under the root canvas, so
    // disabling this object need not take them along.
    Hide();
    Selectable::OnDisable();
}

}  // namespace Engine
