/*
 * Runs the coin shop panel: lists the items, leads a press on a price to the purchase, and trades
 * a watched video for coins. A visit starts when onUpdate sees the panel appear; it shows the
 * balance, then the list, from a cache or from the server. The video path is a chain of question,
 * server check, showing, claim and user reload. The claim comes from the RewardedVideo component
 * on the same node, not from the code that shows the video.
 */
#include "shop/cash_item_load.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/self_check_control.h"
#include "core/stored_values.h"
#include "core/text.h"
#include "core/user_change.h"
#include "main/header/header_menu_control.h"
#include "shop/rewarded_video.h"

namespace velmora {
namespace {

constexpr double itemListMinutes = 10;
constexpr QColor selectedTabInk(191, 22, 22);

// Returns the static cache by reference, so assigning to the result replaces the shared rows,
// which outlive this panel.
Rows& listedItems()
{
    return Server_Data_Collection::Server_GameItem_Data_Dictionay_Cache;
}

bool IsNeedGameItemDataFromServer()
{
    return isOlderThan(AppConst::SERVER_LAST_GETTIME_GAMEITEM_LIST, itemListMinutes);
}

void CallFirebaseAuthPopup()
{
    showPanel("WindowSSOLoginPopUp");
}

/// The stores' reviewers want an account to be offered before a purchase.
bool shouldOfferSignIn()
{
    return CommonUtility::GetReviewVresion() == "Y" && CommonUtility::GetFirebaseUserId().isEmpty();
}

} // namespace

void cash_item_load::onCreate()
{
    EXPOSE(GetGameItemData_load);
    EXPOSE(onClick_NoAds);
    EXPOSE(OnClick_btnFreeCoin);
    EXPOSE(OnClick_Close);
}

void cash_item_load::onStart()
{
    node().get<RewardedVideo>().onEarned([this] { UserSenddReward(); });
    onUserChange(*this, [this] { SetHeadeYopjonUpdate(); });
}

void cash_item_load::onUpdate(double /*frameTime*/)
{
    // Stores the present state and yields the last one, so the rest runs just on the frame where
    // the panel turns from hidden to shown. Frames reading hidden, shown, shown, hidden, shown
    // load on the second and the fifth.
    const bool wasOpen = std::exchange(m_wasOpen, isPanelOpen(node()));
    if (wasOpen || !m_wasOpen)
        return;
    showBalance();
    node("ScrollView").get<ScrollView>().scrollToTop();
    loadItems();
}

void cash_item_load::GetGameItemData_load(Node& tab)
{
    playPress(tab);
    loadItems();
}

void cash_item_load::loadItems()
{
    if (IsNeedGameItemDataFromServer())
        GetGameItemDataServer();
    else
        GetGameItemDataRetreive();
}

void cash_item_load::GetGameItemDataServer()
{
    loadList(*this, "/gameitem/get/list", Body().user().signedIn(),
             [this](const Answer& answer) { GetGameItemDataServerCallBack(answer); });
}

void cash_item_load::GetGameItemDataServerCallBack(const Answer& answer)
{
    // Rows and stamp change together: the stamp alone decides whether the cache is used, so a new
    // stamp on old rows would keep those on show. An empty answer is stamped too.
    listedItems() = answer.rows();
    AppConst::SERVER_LAST_GETTIME_GAMEITEM_LIST = engine::now();
    GetGameItemDataRetreive();
}

void cash_item_load::GetGameItemDataRetreive()
{
    node("TabItem").setColor(Theme::white);
    node("TabItem").get<Label>().setColor(selectedTabInk);
    node("EffectBackImgae").setShown(listedItems().empty());
    drawShopRows(node("ItemList"), listedItems(), [this](Node& button, const ShopItem& item) {
        // Copies the item, since the reference is to a temporary in drawShopRows that is gone
        // before a press.
        button.onRelease([this, item](Node&) { offer(item); });
    });
}

void cash_item_load::onClick_NoAds(Node& button)
{
    logEvent("enter_ad_remove");
    pressThen(button, [this] { offer(noAdsItem()); });
}

void cash_item_load::offer(const ShopItem& item)
{
    // A row's price and the no-ads button both come through here, so both get the sign-in
    // question.
    if (shouldOfferSignIn())
        AlertFirebaseAuth(item);
    else
        onClick_btnBuy_GameItem(item);
}

void cash_item_load::AlertFirebaseAuth(const ShopItem& item)
{
    auto& question = sceneNode("WindowOkCancelPopUp").get<confirm_window_popup_control>();
    question.SetDetailData({{"title", tr("062")}, {"icon_type", "Y"}, {"message", tr("Q023")}});
    // The first callback leads to sign-in and leaves the purchase; the second goes on with it. The
    // item travels as strings: a price of 1500 becomes "1500" and toInt() turns it back.
    question.ConfirmYesOrNo(guard(CallFirebaseAuthPopup),
                            guard([this](const QString& seq, const QString& name, const QString& price) {
                                onClick_btnBuy_GameItem({seq, name, price.toInt()});
                            }),
                            item.seq, item.name, QString::number(item.price));
    showPanel(question.node());
}

void cash_item_load::onClick_btnBuy_GameItem(const ShopItem& item)
{
    offerPurchase(*this, item);
}

void cash_item_load::OnClick_btnFreeCoin(Node& button)
{
    pressThen(button, [this] { onClick_RewardMovie_Start(); });
}

void cash_item_load::onClick_RewardMovie_Start()
{
    askYesNo(*this, {.title = tr("M039"), .message = tr("Q022"), .pictureName = "icReward"},
             [this] { onClick_RewardMovie(); });
}

void cash_item_load::onClick_RewardMovie()
{
    request(*this, "/item/check/reward", Body().user().signedIn(),
            [this](const Answer& answer) { OpenRewardItemCallBack(answer); });
}

void cash_item_load::OpenRewardItemCallBack(const Answer& answer)
{
    if (!succeededOrTold(answer, {"038"}))
        return;
    // With a limit of 5, a count of 4 still gets a video and a count of 5 does not.
    if (answer.data().number("today_reward_count") >= AppConst::REWARD_MAX_COUNT)
        return showInfo({tr("037"), tr("E016")});

    // A video requested here is just held when it arrives, so the user has to press again to see
    // it.
    if (auto& video = node().get<RewardedVideo>(); !video.show()) {
        video.RequestRewardBasedVideo();
        showInfo({.title = tr("036"), .message = tr("E015"), .picture = false});
    }
}

void cash_item_load::UserSenddReward()
{
    Body body;
    body.user().text("item_seq", "1").text("item_count", "1").text("description", "REWARD").signedIn();
    request(*this, "/item/recieve/reward", body, [this](const Answer& answer) { RecieveRewardItemCallBack(answer); });
}

void cash_item_load::RecieveRewardItemCallBack(const Answer& answer)
{
    if (!succeededOrTold(answer, {"038"}))
        return;
    showInfo({tr("039"), tr("M008")}, "WindowFreeCoinPopUp");
    // Dated a day back so that an age check finds this stamp old, where the item list is stamped
    // with the present.
    AppConst::SERVER_LAST_GETTIME_YOPJON_LOG = oneDayBack();
    reloadUser(*this);
}

void cash_item_load::SetHeadeYopjonUpdate()
{
    showBalance();
    // The panel can be open in other scenes, so the header is touched just in this one.
    if (isScene("5_main"))
        mainHeader().SetUserInfo();
}

void cash_item_load::showBalance()
{
    node("Balance").setText(groupDigits(CommonUtility::GetUserTotalCoin().toDouble()));
}

} // namespace velmora
