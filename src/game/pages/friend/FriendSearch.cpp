/*
 * Words the search popup for a name or an id search, then passes the typed text on with the kind
 * that Create stored, so Create has to run before FindFriend.
 */
#include "pages/friend/FriendSearch.h"

#include "Text/Format.h"
#include "Text/Utf8.h"
#include "UI/Text.h"
#include "ui/InputFieldBase.h"

namespace Page::Friend {

void FriendSearch::Create(const std::string& kind) {
    type = kind;
    const std::string word = kind.find("NickName") != std::string::npos ? "ユーザー名" : "ID";
    if (auto* text = SearchText.Get()) text->SetText(word);
    if (auto* text = Comment.Get()) text->SetText(Engine::Format("{0}を入力してください", word));
    if (auto* field = InputField.Get(); field && kind.find("PlayerId") != std::string::npos)
        field->SetContentType(Engine::InputField::ContentType::IntegerNumber);
}

void FriendSearch::FindFriend(const FindAction& action) const {
    const auto* field = InputField.Get();
    if (!field || !action) return;
    const std::string text = field->GetText();
    // Counts UTF-16 units, not bytes: three kana are 3 here, though 9 bytes in UTF-8.
    const std::size_t length = Engine::Utf8::Utf16Length(text);
    if (length >= 1 && length <= MAX_LENGTH) action(type, text);
}

}  // namespace Page::Friend
