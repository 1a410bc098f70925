/*
 * Shows for each character either a choose button or a price, from a cached item list that is
 * fetched again when it is too old. SetProfileImageList starts the paging and calls
 * GetProfileUserItem, which goes to the server or straight to GetDataRetreive; both ways end
 * there. A change of the user runs the same refresh while the panel is open. Choosing goes through
 * confirmCharacter and then closes the panel.
 */
#include "mypage/characters/profile_slide_setup.h"

#include "core/account.h"
#include "core/app_const.h"
#include "core/dates.h"
#include "core/stored_values.h"
#include "core/user_change.h"
#include "mypage/characters/character_choice.h"
#include "mypage/characters/profile_slide_effect.h"
#include "widgets/banner.h"

#include <algorithm>

namespace velmora {
namespace {

/// The characters as items, each with how many of it the learner holds.
WipedWithAccount<Rows> Server_Data_Dictionay_Cache;

} // namespace

void profile_slide_setup::onCreate()
{
    EXPOSE(OnClick_Back);
    // The number follows the order of views(), so the first view saves character "1"; reordering
    // the views would save another one.
    for (int number = 1; Node * view : paging().views()) {
        view->child("btnSelect").onRelease([this, character = QString::number(number++)](Node& button) {
            onClick_Register(character, button);
        });
    }
    // A character may have been bought, here or in the shop that opens over this panel.
    onUserChange(*this, [this] {
        if (isPanelOpen(node()))
            GetProfileUserItem();
    });
}

profile_slide_effect& profile_slide_setup::paging() const
{
    return node().get<profile_slide_effect>();
}

void profile_slide_setup::SetProfileImageList()
{
    paging().profile_slide_effect_start = true;
    paging().rewind();
    GetProfileUserItem();
}

void profile_slide_setup::GetProfileUserItem()
{
    // The time belongs to the cached rows, and GetDataServerCallBack sets both together.
    if (isOlderThan(AppConst::SERVER_LAST_GETTIME_USERPROFILE_LIST, AppConst::SERVER_IDLE_MMINITUES))
        GetDataServer();
    else
        GetDataRetreive();
}

void profile_slide_setup::GetDataServer()
{
    requestInBackground(*this, "/user/item/get", Body().user().signedIn(),
                        [this](const Answer& answer) { GetDataServerCallBack(answer); });
}

void profile_slide_setup::GetDataServerCallBack(const Answer& answer)
{
    *Server_Data_Dictionay_Cache = answer.rows();
    AppConst::SERVER_LAST_GETTIME_USERPROFILE_LIST = engine::now();
    GetDataRetreive();
}

void profile_slide_setup::GetDataRetreive()
{
    const bool subscribed = CommonUtility::GetSubscription() == "Y";
    const std::vector<Node*> views = paging().views();
    for (const Row& item : *Server_Data_Dictionay_Cache) {
        // An item finds its view by name: its remark must equal the node's name. Items without a
        // view are skipped, and a view without an item stays as it was.
        const auto view = std::ranges::find(views, item.text("remark"), &Node::name);
        if (view == views.end())
            continue;
        // A subscriber may choose a listed character even at quantity 0.
        if (subscribed || item.number("quantity") > 0)
            SetBuyedProfile(**view, item.text("item_name"));
        else
            SetNotBuyedProfile(**view, ShopItem::of(item));
    }
}

void profile_slide_setup::SetBuyedProfile(Node& view, const QString& name)
{
    view.child("CharacterName").setText(name);
    view.child("btnSelect").setShown(true);
    view.child("btnBuyItem").setShown(false);
}

void profile_slide_setup::SetNotBuyedProfile(Node& view, const ShopItem& offer)
{
    view.child("CharacterName").setText(offer.name);
    view.child("btnSelect").setShown(false);

    Node& buy = view.child("btnBuyItem");
    buy.setShown(true);
    buy.child("CoinImage").setText(QString::number(offer.price) + tr("012"));
    // Bound here and not in onCreate, because the offer comes with the item.
    buy.onRelease([this, offer](Node&) { onClick_btnBuy_GameItem(offer); });
}

void profile_slide_setup::onClick_Register(const QString& character, Node& button)
{
    pressThen(button, [this, character] { ProfileSave_Act(character); });
}

void profile_slide_setup::ProfileSave_Act(const QString& character)
{
    confirmCharacter(*this, character, "Q007", [this] { OnClick_Back(); });
}

void profile_slide_setup::OnClick_Back()
{
    // Must come before closeItself(), as it turns the paging on, which the closing turns off
    // again.
    SetProfileImageList();
    showBanner();
    closeItself();
}

void profile_slide_setup::closeItself()
{
    paging().profile_slide_effect_start = false;
    hidePanel(node());
}

} // namespace velmora
