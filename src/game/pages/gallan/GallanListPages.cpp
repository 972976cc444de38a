/*
 * Sets up the bars shared by the list pages and opens their lock popup. Header and footer are
 * requested first and styled in callbacks, since they may not be ready when ShowTitle runs.
 */
#include "pages/gallan/GallanListPages.h"

#include "app/AC.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "ui/BarsWhenReady.h"
#include "ui/Footer.h"
#include "ui/header/Header.h"
#include "ui/page/PageKit.h"

namespace Page::Gallan::ListPages {

void ShowTitle(int charaId, int tipsPageType) {
    const std::string title =
        AC::ReplaceNewlineCode(Zelvin::Game::MasterDataAccessor::chara->Find(charaId).name + "との思い出");
    AC::CreateHeader();
    // The title is captured by value because the callback may run after this function has
    // returned.
    Bars::WhenHeaderReady([title, tipsPageType](Components::Header& header) {
        header.SetVisible(true, false);
        header.ChangeType(Components::HeaderType::Title);
        header.SetTitle(title, tipsPageType);
    });
    AC::CreateFooter();
    Bars::WhenFooterReady([](Footer& footer) { footer.SetVisible(true); });
}

void ShowLockPopup(const std::string& text) {
    PageKit::PopupLayout layout;
    layout.allowAutoClose = false;
    layout.ok = PageKit::Ok();
    PageKit::OpenText("解放条件", text, std::move(layout));
}

}  // namespace Page::Gallan::ListPages
