#include "pages/home/PresentTemplate.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Scroller/Scroller.h"
#include "UI/Image.h"
#include "UI/RectMask2D.h"
#include "UI/Text.h"
#include "pages/home/PresentController.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"

namespace Page::PresentBox {
namespace {

using Engine::Color;
using Engine::GameObject;
using namespace TemplateParts;

constexpr Engine::Vector2 TOP_LEFT{0.0f, 1.0f};
const Color ROW{1.0f, 1.0f, 1.0f, 0.95f};
const Color GREY{0.55f, 0.5f, 0.55f, 1.0f};

PresentItem* BuildRow(GameObject& parent) {
    auto* row = Panel(parent, "PresentItem", TOP_LEFT, {0.0f, 0.0f}, {980.0f, 112.0f}, ROW)->GetGameObject();
    auto* item = row->AddComponent<PresentItem>();
    item->cellIdentifier = "present";
    Panel(*row, "Icon", {0.0f, 0.5f}, {64.0f, 0.0f}, {96.0f, 96.0f}, {0.85f, 0.8f, 0.9f, 1.0f});
    item->presentName =
        Label(*row, "Name", {130.0f, -14.0f}, {520.0f, 34.0f}, 24, INK, "", Engine::TextAnchor::MiddleLeft);
    item->presentName->GetTransform()->AsRect()->SetAnchorMin(TOP_LEFT);
    item->presentName->GetTransform()->AsRect()->SetAnchorMax(TOP_LEFT);
    item->presentName->GetTransform()->AsRect()->SetPivot({0.0f, 1.0f});
    item->presentComment = Label(*row, "Comment", {130.0f, -50.0f}, {520.0f, 28.0f}, 18, GREY, "",
                                 Engine::TextAnchor::MiddleLeft);
    item->presentRecieveDayLabel = Label(*row, "RecieveDayLabel", {130.0f, -82.0f}, {110.0f, 24.0f}, 16, GREY,
                                         "獲得日時", Engine::TextAnchor::MiddleLeft);
    item->presentRecieveDay = Label(*row, "RecieveDay", {240.0f, -82.0f}, {200.0f, 24.0f}, 16, INK, "",
                                    Engine::TextAnchor::MiddleLeft);
    item->presentEndDayLabel = Label(*row, "EndDayLabel", {450.0f, -82.0f}, {110.0f, 24.0f}, 16, GREY,
                                     "受け取り期限", Engine::TextAnchor::MiddleLeft)
                                   ->GetGameObject();
    item->presentEndDay =
        Label(*row, "EndDay", {560.0f, -82.0f}, {200.0f, 24.0f}, 16, INK, "", Engine::TextAnchor::MiddleLeft);
    for (auto* text : {item->presentComment.Get(), item->presentRecieveDayLabel.Get(),
                       item->presentRecieveDay.Get(), item->presentEndDay.Get()}) {
        auto* rt = text->GetTransform()->AsRect();
        rt->SetAnchorMin(TOP_LEFT);
        rt->SetAnchorMax(TOP_LEFT);
        rt->SetPivot({0.0f, 1.0f});
    }
    auto* endLabel = item->presentEndDayLabel->GetTransform()->AsRect();
    endLabel->SetAnchorMin(TOP_LEFT);
    endLabel->SetAnchorMax(TOP_LEFT);
    endLabel->SetPivot({0.0f, 1.0f});
    item->ReceiveButton = Button(*row, "ReceiveButton", {880.0f, 0.0f}, {150.0f, 64.0f}, PINK, "受け取る");
    auto* button = item->ReceiveButton->GetTransform()->AsRect();
    button->SetAnchorMin({0.0f, 0.5f});
    button->SetAnchorMax({0.0f, 0.5f});
    row->SetActive(false);
    return item;
}

// The history body: received presents in rows of 100, or a line saying there are none.
void BuildHistory(GameObject& body) {
    Root(body, {1040.0f, 400.0f});
    auto* history = body.AddComponent<PresentHistory>();
    auto* list =
        Panel(body, "Scroller", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 380.0f}, {0.95f, 0.88f, 0.91f, 1.0f})
            ->GetGameObject();
    list->AddComponent<Engine::RectMask2D>();
    history->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    history->rowTemplate = BuildRow(body);
    history->nothingView =
        Label(body, "NothingView", {0.0f, 0.0f}, {800.0f, 60.0f}, 24, INK, "受け取り履歴はありません")
            ->GetGameObject();
    history->nothingView->SetActive(false);
}

}  // namespace

void BuildPresentBox(GameObject& root) {
    Root(root, {1040.0f, 400.0f});
    auto* box = root.AddComponent<PresentController>();
    box->SortButton = Button(root, "SortButton", {-400.0f, 170.0f}, {200.0f, 48.0f}, PALE, "");
    box->SortText = Label(*box->SortButton->GetGameObject(), "SortText", {0.0f, 0.0f}, {190.0f, 44.0f}, 20, INK);
    box->OrderButton = Button(root, "OrderButton", {-180.0f, 170.0f}, {200.0f, 48.0f}, PALE, "");
    box->OrderText =
        Label(*box->OrderButton->GetGameObject(), "OrderText", {0.0f, 0.0f}, {190.0f, 44.0f}, 20, INK);
    box->HistoryButton =
        Button(root, "HistoryButton", {420.0f, 170.0f}, {200.0f, 48.0f}, PINK, "受け取り履歴");

    auto* list =
        Panel(root, "Scroller", {0.5f, 0.5f}, {0.0f, -30.0f}, {1000.0f, 330.0f}, {0.95f, 0.88f, 0.91f, 1.0f})
            ->GetGameObject();
    list->AddComponent<Engine::RectMask2D>();
    box->scroller = list->AddComponent<Platform::Scroller::Scroller>();
    box->rowTemplate = BuildRow(root);
    box->NothingToPresentText = Label(root, "NothingToPresentText", {0.0f, -30.0f}, {800.0f, 60.0f}, 24, INK,
                                      "受け取れるプレゼントはありません")
                                    ->GetGameObject();
    box->NothingToPresentText->SetActive(false);
    box->HistoryPopup = std::string(HISTORY_TEMPLATE);
}

void RegisterPresentTemplate() {
    Engine::Templates::Register(std::string(PRESENT_TEMPLATE), BuildPresentBox);
    Engine::Templates::Register(std::string(HISTORY_TEMPLATE), BuildHistory);
}

}  // namespace Page::PresentBox
