#pragma once

namespace Page::Gacha {

// What a draw is paid with.
enum class CurrencyTypes { PAID_DIA = 0, BOTH_DIA = 1, FRIEND_POINT = 2, TICKET = 3 };

}  // namespace Page::Gacha
