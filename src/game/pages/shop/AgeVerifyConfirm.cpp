/*
 * Builds the sentence that tells the user the registered age group and puts it in the text field,
 * if one is set.
 */
#include "pages/shop/AgeVerifyConfirm.h"

#include "Core/GameObject.h"
#include "Text/Format.h"
#include "UI/Text.h"

namespace Page::Shop {

std::string AgeVerifyConfirm::Label(int ageGroup) {
    switch (ageGroup) {
        case 1:
            return "「16歳未満」";
        case 2:
            return "「16歳以上20歳未満」";
        case 3:
            return "「20歳以上」";
        default:
            return {};
    }
}

std::string AgeVerifyConfirm::Text(int ageGroup) {
    // Group 0 returns before the formatting, so the field is emptied instead of showing a sentence
    // without a group. Group 2 puts "「16歳以上20歳未満」" in place of {0}.
    if (ageGroup == 0) return {};
    return Engine::Format("あなたは{0}で登録されています", Label(ageGroup));
}

void AgeVerifyConfirm::Create(int ageGroup) {
    if (auto* text = UserAgeText.Get()) text->SetText(Text(ageGroup));
}

void AgeVerifyConfirm::Close() {
    Engine::Object::DestroyImmediate(GetGameObject());
}

}  // namespace Page::Shop
