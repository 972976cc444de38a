/*
 * Fills the team skill popup and feeds its scroller. Create picks the mode and rebuilds that
 * mode's list from the deck, then the scroller gets this object as its data source and is
 * reloaded. The scroller asks back through GetNumberOfCells, GetCellViewSize and GetCellView,
 * which use deckType to choose between the two lists, so deckType has to be set before the reload.
 * BuildTemplate makes the widgets that both modes share.
 */
#include "ui/cards/ShowDeckSkillPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Scroller/Scroller.h"
#include "Text/Strings.h"
#include "UI/RectMask2D.h"
#include "app/AC.h"
#include "masterdata/accessors/CardSkillMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/records/DTOCardSkill.h"
#include "model/CardStaticClass.h"
#include "model/Deck.h"
#include "ui/Palette.h"
#include "ui/TemplateParts.h"
#include "ui/icon/Icon.h"

namespace Components {
namespace {

using Zelvin::Game::MasterDataAccessor;

// Puts the points in red where the description has "[:value:]" and colours "%UP" as well. With 30
// points, "[:value:]%UP" turns into two red runs, "30" and "%UP".
std::string EffectText(const std::string& description, int points) {
    std::string text = Engine::Strings::Replace(description, "[:value:]",
                                                "<color=red>" + std::to_string(points) + "</color>");
    return Engine::Strings::Replace(text, "%UP", "<color=red>%UP</color>");
}

// Drops the null entries, so callers can dereference every card they get. The remaining cards keep
// their order, which decides ties in GetRehearsalSkillInfo.
std::vector<std::shared_ptr<Card>> HeldCards(const Deck& deck) {
    auto cards = deck.CardList();
    std::erase_if(cards, [](const auto& card) { return !card; });
    return cards;
}

}  // namespace

void ShowDeckSkillPopup::Create(const Deck& deck, DeckType type) {
    deckType = type;
    // Any type other than PRACTICE takes the rehearsal path, and the scroller callbacks split the
    // types the same way.
    if (type == DeckType::PRACTICE) {
        GetDeckPracticeSkillInfo(deck);
    } else {
        GetRehearsalSkillInfo(deck);
    }
}

void ShowDeckSkillPopup::GetDeckPracticeSkillInfo(const Deck& deck) {
    infoList.clear();
    const auto ids = deck.CardIdList();
    // An id of 0 is an empty slot. The test also holds for an empty id list, and infoList is
    // already cleared by now, so ShowNothing reloads the scroller with no rows.
    if (std::none_of(ids.begin(), ids.end(), [](int id) { return id != 0; })) {
        ShowNothing();
        return;
    }
    for (const auto& held : HeldCards(deck)) {
        Card card = *held;
        const int skillId = card.Master().skillId;
        // The scan does not stop at a match: a row is added for each record with the card's skill
        // id, and a card whose id matches no record adds none.
        for (const auto& row : MasterDataAccessor::cardSkill->All())
            if (row.id == skillId) {
                DeckSkillInfo info;
                info.card = card;
                info.skillName = row.name;
                info.skillContent = CardStaticClass::SetPracticeSkillDiscriptionToInfo(card);
                infoList.push_back(std::move(info));
            }
    }
    Listen();
}

void ShowDeckSkillPopup::GetRehearsalSkillInfo(const Deck& deck) {
    infoRehearsalInfoList.clear();
    const auto skills = deck.getSkillList();
    const auto cards = HeldCards(deck);
    std::shared_ptr<Card> leader;
    // The leader is the held card in the deck's first slot, found by comparing ids, and stays null
    // if no held card has that id.
    for (const auto& card : cards)
        if (card->id == deck.userCardId1) leader = card;
    // Without a leader there is neither a base for the points nor an icon to show, so the empty
    // state appears even if the deck has skills.
    if (skills.empty() || !leader) {
        if (auto* frame = iconFrame.Get()) frame->SetActive(false);
        ShowNothing();
        return;
    }
    if (auto* frame = iconFrame.Get())
        AC::GetIconPrefab(frame->GetTransform(), [leader](Icon* icon) {
            if (icon) icon->Create(*leader, false, false, true);
        });
    for (const auto& skill : skills) {
        // Each skill starts from a fresh copy, because matched cards are taken out below. One card
        // thus cannot fill two places of the same skill but is available again for the next skill.
        auto members = cards;
        // The total starts with the leader's rarity value and grows by that of each matched
        // member. If the leader were worth 3 and two members 1 and 2, the skill would get 6
        // points.
        int points = CardStaticClass::RarityValue(leader->Master().rarity);
        std::string names;
        for (int n = 1; n <= Deck::MAX_SUB_CHARA; ++n) {
            const int charaId = skill.CharaId(n);
            // A character id of 0 is an unused place. The loop goes on, as a later place may still
            // be filled.
            if (charaId == 0) continue;
            // The lowest rarity of that character counts; the first in slot order among equals.
            auto pick = members.end();
            for (auto it = members.begin(); it != members.end(); ++it) {
                if ((*it)->Master().charaId != charaId) continue;
                if (pick == members.end() || (*it)->Master().rarity < (*pick)->Master().rarity) pick = it;
            }
            // A character with no card left among the members adds neither points nor a name.
            if (pick == members.end()) continue;
            points += CardStaticClass::RarityValue((*pick)->Master().rarity);
            // The joiner goes in only between names: "A" and "B" give "AとB", and a single name
            // stays as it is.
            if (!names.empty()) names += "と";
            names += (*pick)->Name();
            // This comes last because erasing invalidates the iterator that the points and the
            // name were read through.
            members.erase(pick);
        }
        DeckRehearsalSkillInfo info;
        info.skillName = skill.name;
        info.effectText = EffectText(skill.description, points);
        info.conditionText = names + "を同じチームに編成する";
        infoRehearsalInfoList.push_back(std::move(info));
    }
    Listen();
}

// Shows the message and still reloads the scroller, so that rows from an earlier Create disappear.
// Both callers clear their list first, which makes the reload see zero cells.
void ShowDeckSkillPopup::ShowNothing() {
    if (auto* text = nothingSkillText.Get()) text->SetActive(true);
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

// The counterpart of ShowNothing for a filled list. Call it only once the list is complete,
// because the reload reads the number of rows from it.
void ShowDeckSkillPopup::Listen() {
    if (auto* text = nothingSkillText.Get()) text->SetActive(false);
    if (auto* list = scroller.Get()) {
        list->SetDataSource(this);
        list->ReloadData();
    }
}

int ShowDeckSkillPopup::GetNumberOfCells(Platform::Scroller::Scroller&) {
    return static_cast<int>(deckType == DeckType::PRACTICE ? infoList.size() : infoRehearsalInfoList.size());
}

float ShowDeckSkillPopup::GetCellViewSize(Platform::Scroller::Scroller&, int) {
    return ROW_HEIGHT;
}

// Gets a row for cellPrefab from the scroller and fills it from the current mode's list. The
// result is null if the scroller gives no SkillView, and a row with an index outside the list is
// returned without new content.
Platform::Scroller::CellView* ShowDeckSkillPopup::GetCellView(Platform::Scroller::Scroller& list,
                                                              int dataIndex, int) {
    auto* row = dynamic_cast<SkillView*>(list.GetCellView(cellPrefab.Get()));
    if (!row || dataIndex < 0) return row;
    // The template row is inactive, so a row obtained from it has to be switched on before use.
    row->GetGameObject()->SetActive(true);
    if (deckType == DeckType::PRACTICE) {
        if (dataIndex < static_cast<int>(infoList.size())) row->Create(infoList[dataIndex]);
    } else if (dataIndex < static_cast<int>(infoRehearsalInfoList.size())) {
        row->Create(infoRehearsalInfoList[dataIndex]);
    }
    return row;
}

void ShowDeckSkillPopup::BuildTemplate(Engine::GameObject& root) {
    using namespace TemplateParts;
    namespace Size = Palette::TextSize;
    Root(root, {860.0f, 260.0f});
    auto* body = root.AddComponent<ShowDeckSkillPopup>();
    // The leader's icon (rehearsal teams) at the left, the rows beside it.
    auto* frame = Rect(root, "IconFrame", TopLeft({60.0f, -60.0f}, {110.0f, 110.0f}));
    // The icon keeps its own size of Icon::SIZE, and scaling its holder by 110 / SIZE shows it 110
    // units wide. The rows do the same with 100.
    frame->GetTransform()->SetLocalScale({110.0f / Icon::SIZE, 110.0f / Icon::SIZE, 1.0f});
    body->iconFrame = frame;
    // The view is two rows high, 2 * 124 = 248 units, and the mask cuts off what scrolls beyond
    // it.
    auto* list =
        Box(root, "Scroller", TopLeft({500.0f, -130.0f}, {720.0f, 2.0f * ROW_HEIGHT}), Palette::VEIL);
    list->AddComponent<Engine::RectMask2D>();
    auto* scroll = list->AddComponent<Platform::Scroller::Scroller>();
    scroll->scrollDirection = Platform::Scroller::ScrollDirection::Vertical;
    body->scroller = scroll;
    body->nothingSkillText =
        Label(root, "NothingSkillText", Stretch(), {Size::BODY, Palette::HINT}, "発動できる特技はありません")
            ->GetGameObject();
    body->nothingSkillText->SetActive(false);

    // The box is 4 units lower than ROW_HEIGHT, 120 instead of 124, which leaves a gap between
    // neighbouring rows.
    auto* row =
        Box(root, "SkillView", TopLeft({360.0f, -62.0f}, {720.0f, ROW_HEIGHT - 4.0f}), Palette::PANEL);
    auto* view = row->AddComponent<SkillView>();
    view->cellIdentifier = "SkillView";
    auto* holder = Rect(*row, "IconTransform", BottomLeft({62.0f, 60.0f}, {100.0f, 100.0f}));
    holder->GetTransform()->SetLocalScale({100.0f / Icon::SIZE, 100.0f / Icon::SIZE, 1.0f});
    view->iconTransform = holder->GetTransform();
    // This inactive icon is the model that SkillView::Create copies into iconTransform.
    // Icon::TEMPLATE has to be registered before this runs; if no icon comes back, view->icon
    // stays unset and the rows show text alone.
    if (auto* icon = Engine::Instantiate(Icon::TEMPLATE, row->GetTransform())) {
        icon->SetActive(false);
        view->icon = icon->GetComponent<Icon>();
    }
    view->SkillName = Label(*row, "SkillName", TopLeft({380.0f, -22.0f}, {480.0f, 30.0f}),
                            {Size::LINE, Palette::PINK, Engine::TextAnchor::MiddleLeft});
    view->SkillContent = Label(*row, "SkillContent", TopLeft({380.0f, -66.0f}, {480.0f, 52.0f}),
                               {Size::SMALL, Palette::INK, Engine::TextAnchor::UpperLeft});
    view->ConditionText = Label(*row, "ConditionText", TopLeft({380.0f, -104.0f}, {480.0f, 24.0f}),
                                {Size::TINY, Palette::HINT, Engine::TextAnchor::MiddleLeft});
    row->SetActive(false);
    body->cellPrefab = view;
}

}  // namespace Components
