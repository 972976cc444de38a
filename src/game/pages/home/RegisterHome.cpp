#include "pages/home/RegisterHome.h"

#include "pages/home/MypageTemplate.h"
#include "pages/home/PresentTemplate.h"

namespace Page {

void RegisterHome() {
    Mypage::RegisterMypageTemplate();
    PresentBox::RegisterPresentTemplate();
}

}  // namespace Page
