/*
 * Turns attribute, rarity and rate numbers into the words, colour tags and points shown for cards.
 * The tables are constant maps, and lookups that must tolerate an unknown key go through one
 * helper. The practice skill text joins them all: it takes the description from the card's skill
 * and replaces numbered placeholders one slot at a time.
 */
#include "model/CardStaticClass.h"

#include <string_view>

#include "app/AC.h"
#include "model/Card.h"

namespace {

// Uses find because operator[] does not work on a const map; an unknown key gives a default value,
// so "" or 0.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, int key) {
    auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// expanded again and the loop ends.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

const std::map<int, std::string>& CardStaticClass::attributeList() {
    static const std::map<int, std::string> list{
        {1, "<color=#ffdf5f>心</color>"}, {2, "<color=#ff7495>美</color>"}, {3, "<color=#7cbaff>体</color>"}};
    return list;
}

const std::map<int, std::string>& CardStaticClass::rarityList() {
    static const std::map<int, std::string> list{{3, "大"}, {2, "中"}, {1, "小"}};
    return list;
}

const std::map<int, int>& CardStaticClass::rarityValue() {
    static const std::map<int, int> list{{1, 1}, {2, 5}, {3, 10}};
    return list;
}

int CardStaticClass::RarityValue(int rarity) {
    return ValueOr(rarityValue(), rarity);
}

// The bands close at 29, 59 and 99: 29 is low, 30 medium, 60 high, and exactly 100 certain. Above
// 100 the word stays empty and only the colour tags come back.
std::string CardStaticClass::GetRateString(int rate) {
    std::string_view word;
    std::string_view colour;
    if (rate <= 29) {
        word = "低確率で";
        colour = "#7cbaff";
    } else if (rate <= 59) {
        word = "中確率で";
        colour = "#7dc7cbff";
    } else if (rate <= 99) {
        word = "高確率で";
        colour = "#FF6666FF";
    } else if (rate == 100) {
        word = "必ず";
        colour = "#ff0000";
    } else {
        colour = "#000000FF";
    }
    return "<color=" + std::string(colour) + ">" + std::string(word) + "</color>";
}

std::string CardStaticClass::SetPracticeSkillDiscriptionToInfo(Card& card) {
    const DTO::DTOCardSkill skill = card.Skill();
    const int attribute = card.Master().attribute;
    std::string text = AC::ReplaceNewlineCode(skill.description);
    // Only slots up to skillTypeId are filled, at most three: with a type of 2, a "[:rate3:]" in
    // the text would stay as written.
    for (int k = 1; k <= 3 && k <= skill.skillTypeId; ++k) {
        const std::string n = std::to_string(k);
        ReplaceAll(text, "[:attribute" + n + ":]", ValueOr(attributeList(), attribute));
        ReplaceAll(text, "[:rate" + n + ":]", GetRateString(static_cast<int>(skill.Rate(k))));
        ReplaceAll(text, "[:rarity" + n + ":]", ValueOr(rarityList(), skill.Rarity(k)));
        ReplaceAll(text, "[:number" + n + ":]", std::to_string(skill.Number(k)));
    }
    return text;
}
