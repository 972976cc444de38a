/*
 * Builds the tutorial overlay's object tree in code and registers the builder under a template
 * name. The builder creates the controllers and fills their reference fields with the objects they
 * work on, and the manager gets the controllers in turn. Children are added from back to front:
 * dim, panels, focus hole, characters, lifted objects, message box. The last two also get sorting
 * orders of their own, so their depth does not rest on the tree alone.
 */
#include "ui/tutorial/TutorialTemplate.h"

#include <array>
#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/CanvasScaler.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "scene/ScreenFitting.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/tutorial/TutorialActiveController.h"
#include "ui/tutorial/TutorialCharacterController.h"
#include "ui/tutorial/TutorialFocusController.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialMessageController.h"

namespace Components::Tutorial {
namespace {

using namespace TemplateParts;

// Taken from the character controller so that the root, the sorted groups and the characters share
// one layer; sorting orders are compared only within a layer.
constexpr const char* LAYER = TutorialCharacterController::SORTING_LAYER;
constexpr const char* FIGURE_TEMPLATE = "SdFigure";
// Far enough past the hole's edges to cover the screen wherever the hole is.
constexpr float SHADE_REACH = 2400.0f;
constexpr float FRAME_WIDTH = 4.0f;
// The message box stands at the top, under the header (drawn over the overlay): what a talk points
// at is mostly at the bottom (the footer, the home buttons).
constexpr Engine::Vector2 TEXTBOX_SIZE{860.0f, 130.0f};
constexpr float TEXTBOX_Y = 160.0f;
// The slots stand in the middle of the screen below the box, figures a little smaller than on the
// stage.
constexpr float SLOT_Y = 200.0f;
constexpr float SLOT_SCALE = 0.6f;
constexpr Engine::Vector2 PANEL_SIZE{960.0f, 360.0f};
// A strip along the panel's top edge, as wide as the panel, 60 high and starting 10 below the
// edge.
const Place TITLE{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f}, {0.0f, 60.0f}};

// Gives a subtree its own depth. Without overrideSorting a nested canvas follows its parent and
// the order set here has no effect.
Engine::Canvas* SortingGroup(Engine::GameObject& go, int order) {
    auto* canvas = go.AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = std::string(LAYER);
    canvas->sortingOrder = order;
    return canvas;
}

// For pictures that are only decoration: they must not catch taps meant for something else. A null
// object or one without an image is left alone.
void NoTaps(Engine::GameObject* go) {
    if (auto* image = go ? go->GetComponent<Engine::Image>() : nullptr) image->raycastTarget = false;
}

// The hole: four shades hung outside its edges, so that moving and sizing the hole moves the
// opening (a mask clips to rectangles only).
Engine::GameObject* Hole(Engine::GameObject& parent) {
    auto* clip = Rect(parent, "Clip", Centre({0.0f, 0.0f}, {200.0f, 200.0f}));
    struct Side {
        const char* name;
        Place place;
    };
    // The top and bottom shades reach 2400 past the hole on both sides and so cover the corners;
    // with the starting 200 wide hole they are 200 + 4800 = 5000 wide. The left and right ones are
    // exactly as high as the hole. The four therefore meet without overlapping, which would show
    // as darker patches if the shade colour is translucent.
    const std::array<Side, 4> sides{{
        {"ShadeTop",
         {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {SHADE_REACH * 2, SHADE_REACH}}},
        {"ShadeBottom",
         {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {SHADE_REACH * 2, SHADE_REACH}}},
        {"ShadeLeft", {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {SHADE_REACH, 0.0f}}},
        {"ShadeRight", {{1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {SHADE_REACH, 0.0f}}},
    }};
    for (const auto& side : sides)
        NoTaps(Box(*clip, side.name, side.place, Palette::TUTORIAL_SHADE));
    return clip;
}

Engine::GameObject* Frame(Engine::GameObject& clip) {
    // Centred in the hole, not stretched over it: the frame moves with the hole, but a new hole
    // size does not reach it, so it has to be sized as well.
    auto* frame = Rect(clip, "ClipEffect", Centre({0.0f, 0.0f}, {200.0f, 200.0f}));
    // Each bar's pivot lies on the edge it is anchored to, so the bars grow inwards and the
    // frame's outer size stays that of its rectangle.
    const std::array<Place, 4> bars{{
        {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, FRAME_WIDTH}},
        {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, FRAME_WIDTH}},
        {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {FRAME_WIDTH, 0.0f}},
        {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {FRAME_WIDTH, 0.0f}},
    }};
    for (std::size_t i = 0; i < bars.size(); ++i)
        NoTaps(Box(*frame, "Edge" + std::to_string(i + 1), bars[i], Palette::TUTORIAL_FRAME));
    return frame;
}

// A placeholder picture: a coloured card with its name on it.
Engine::GameObject* Picture(Engine::GameObject& parent, const std::string& name, const Place& place,
                            Engine::Color color, const Place& label = Stretch()) {
    auto* picture = Box(parent, name, place, color);
    // The object's name is also the text shown on the card, so renaming the object changes what
    // the player reads.
    Label(*picture, "Name", label, {Palette::TextSize::LINE, Palette::INK}, name);
    return picture;
}

// Runs for a new instance of the template. The order of the children matters, since later ones are
// drawn over earlier ones, and a reference left unfilled here would be missing when the
// controllers use it.
void BuildTutorial(Engine::GameObject& root) {
    UiRoot(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->sortingLayerName = std::string(LAYER);
    canvas->sortingOrder = 0;
    root.AddComponent<Engine::CanvasScaler>();
    auto* fitting = root.AddComponent<Other::CanvasInitializer>();
    fitting->_canvas = canvas;
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    auto* manager = root.AddComponent<TutorialManager>();
    manager->_canvasGroup = group;

    // While the overlay is on, even transparent, only what is lifted above it takes taps.
    manager->_grayMask = Box(root, "GrayMask", Stretch(), Palette::TUTORIAL_DIM);

    // Under the hole, so that the hole points at one part of a panel.
    auto* panels = Rect(root, "Panels", Stretch());
    // The title goes to the top strip because the three part cards, children of this panel, would
    // cover a centred one.
    auto* gamecycle =
        Picture(*panels, "GamecycleMain", Centre({0.0f, -40.0f}, PANEL_SIZE), Palette::POPUP_FRAME, TITLE);
    manager->_gamecycleMain = gamecycle;
    const std::array<Engine::Color, 3> parts{Palette::PALE, Palette::MIST, Palette::LILAC};
    std::array<Engine::GameObject*, 3> cycle{};
    // The centres come out at x = -300, 0 and 300. Cards 260 wide leave gaps of 40, and the outer
    // edges at -430 and 430 stay inside the 960 wide panel.
    for (std::size_t i = 0; i < cycle.size(); ++i)
        cycle[i] =
            Picture(*gamecycle, "Gamecycle" + std::to_string(i + 1),
                    Centre({-300.0f + 300.0f * static_cast<float>(i), -40.0f}, {260.0f, 220.0f}), parts[i]);
    manager->_gamecycle1 = cycle[0];
    manager->_gamecycle2 = cycle[1];
    manager->_gamecycle3 = cycle[2];
    manager->_rehearsalMain =
        Picture(*panels, "RehearsalMain", Centre({0.0f, -40.0f}, PANEL_SIZE), Palette::POPUP_FRAME, TITLE);

    auto* focusObject = Rect(root, "Focus", Stretch());
    auto* focus = focusObject->AddComponent<TutorialFocusController>();
    auto* maskCanvas = Rect(*focusObject, "MaskCanvas", Stretch());
    // Clips the shades, which reach far beyond the screen, to this full-size rectangle.
    maskCanvas->AddComponent<Engine::RectMask2D>();
    auto* clip = Hole(*maskCanvas);
    focus->_maskCanvas = maskCanvas;
    focus->_clip = clip;
    focus->_clipEffect = Frame(*clip);
    // Starts with no size and no image, so it covers nothing until it is set up. The manager and
    // the focus controller hold the same object, so a change through one is seen by the other.
    focus->_raycastMask = Rect(*focusObject, "RaycastMask", Centre({0.0f, 40.0f}, {0.0f, 0.0f}));
    manager->_raycastMask = focus->_raycastMask;
    manager->_focusCtrl = focus;

    // Not handed to the manager here: its _charaGroup is declared as a reference filled at run
    // time.
    auto* charaGroup = Rect(root, "CharaGroup", Stretch());
    auto* baseChara = Rect(*charaGroup, "BaseChara", BottomCentre({0.0f, SLOT_Y}, {160.0f, 40.0f}));
    baseChara->GetTransform()->SetLocalScale({SLOT_SCALE, SLOT_SCALE, SLOT_SCALE});
    auto* slot = baseChara->AddComponent<TutorialCharacterController>();
    // A template name, not an object: the figure itself is not part of this tree.
    slot->_baseSd = FIGURE_TEMPLATE;
    auto* shadow =
        Box(*baseChara, "Shadow", Centre({0.0f, -10.0f}, {120.0f, 24.0f}), Palette::TUTORIAL_SHADE);
    NoTaps(shadow);
    slot->_shadow = shadow;
    manager->_baseChara = baseChara;

    auto* lifted = Rect(root, "TutorialCanvas", Stretch());
    // Lifted objects need an order of their own to be drawn above the dim, which belongs to the
    // root canvas at order 0.
    SortingGroup(*lifted, LIFTED_ORDER);
    auto* active = lifted->AddComponent<TutorialActiveController>();
    active->tutorialCanvas = lifted;
    manager->_activeCtrl = active;

    auto* messageObject = Rect(root, "Message", Stretch());
    SortingGroup(*messageObject, MESSAGE_ORDER);
    auto* message = messageObject->AddComponent<TutorialMessageController>();
    auto* textbox = Box(*messageObject, "Textbox", Centre({0.0f, TEXTBOX_Y}, TEXTBOX_SIZE), Palette::PANEL);
    // The box and its nameplate let taps through, so a talk does not block an object that lies
    // beneath them.
    NoTaps(textbox);
    auto* nameplate = Box(*textbox, "NamePlate", TopLeft({110.0f, 0.0f}, {200.0f, 40.0f}), Palette::PINK);
    NoTaps(nameplate);
    message->_name = Label(*nameplate, "Name", Stretch(), {Palette::TextSize::LINE, Palette::WHITE});
    message->_message = Label(*textbox, "Text", Stretch({-60.0f, -50.0f}),
                              {Palette::TextSize::LINE, Palette::INK, Engine::TextAnchor::UpperLeft});
    message->_textbox = textbox;
    manager->_messageCtrl = message;
}

}  // namespace

void RegisterTutorial() {
    // The check makes repeated calls harmless: the first registration stays.
    if (!Engine::Templates::Contains(TUTORIAL_TEMPLATE))
        Engine::Templates::Register(TUTORIAL_TEMPLATE, BuildTutorial);
}

}  // namespace Components::Tutorial
