/*
 * Decides after a stage clear which question to ask, and runs the pop-ups that ask it. The choice
 * rests on the number of completed stages and on two stored answers, one for the review and
 * feedback questions and one for sharing. The buttons go through ReviewPopup::answer, which closes
 * the pop-up before the follow-up opens another or stores the answer.
 */
#include "course/review_popups.h"

#include "core/app_const.h"
#include "core/mail.h"
#include "core/stored_values.h"

namespace velmora {
namespace {

const QString neverAgain = "1";
// Unlike an answer that was never stored, this one also brings up the store review at the sixth
// stage.
const QString askLater = "0";

} // namespace

void SetReviewPopup()
{
    using namespace CommonUtility;
    constexpr int firstAsking = 4, sharing = 6; // numbers of completed stages
    if (GetStageClearNowYN() != "Y")
        return;
    // Used up before the choice is made, so one clear asks at most once, even when no question is
    // due.
    SetStageClearNowYN("N");
    const int completed = AppConst::STAGE_COMPLETE_COUNT.toInt();
    // At 4, 5 or 7 stages the first question comes unless it was refused. At 6 it gives way to the
    // store review if that was put off, otherwise to sharing.
    if (completed >= firstAsking && completed != sharing && GetReviewPopup1() != neverAgain)
        showPanel("WindowReviewPopup1");
    else if (completed == sharing && GetReviewPopup1() == askLater)
        showPanel("WindowReviewPopup2");
    else if (completed == sharing && GetReviewPopup4() != neverAgain)
        showPanel("WindowReviewPopup4");
}

void ReviewPopup::answer(Node& button, std::function<void()> action)
{
    pressThen(button, [this, action = std::move(action)] {
        if (!isPanelOpen(node()))
            return; // another button was quicker
        hidePanel(node());
        action();
    });
}

void WindowReviewPopup1Control::onCreate()
{
    EXPOSE(OnClick_OK);
    EXPOSE(OnClick_Cancel);
}

void WindowReviewPopup1Control::OnClick_OK(Node& button)
{
    // Nothing is stored at this point; the pop-up that follows records the answer.
    answer(button, [] { showPanel("WindowReviewPopup2"); });
}

void WindowReviewPopup1Control::OnClick_Cancel(Node& button)
{
    answer(button, [] { placePanel("WindowReviewPopup3"); });
}

void FavourPopup::onCreate()
{
    EXPOSE(OnClick_OK);
    EXPOSE(OnClick_Later);
    EXPOSE(OnClick_Cancel);
}

void FavourPopup::OnClick_OK(Node& button)
{
    answer(button, [this] {
        // The store review and the feedback mail share this value, so granting or refusing either
        // one ends the questions about both.
        CommonUtility::SetReviewPopup1(neverAgain);
        openUrl(link());
    });
}

void FavourPopup::OnClick_Later(Node& button)
{
    answer(button, [] { CommonUtility::SetReviewPopup1(askLater); });
}

void FavourPopup::OnClick_Cancel(Node& button)
{
    answer(button, [] { CommonUtility::SetReviewPopup1(neverAgain); });
}

QString WindowReviewPopup2Control::link() const
{
    return AppConst::storeReviewUrl();
}

QString WindowReviewPopup3Control::link() const
{
    return supportMailLink(SupportTopic::Feedback);
}

void WindowReviewPopup4Control::onCreate()
{
    EXPOSE(OnClick_Twitter);
    EXPOSE(OnClick_Line);
    EXPOSE(OnClick_Facebook);
    EXPOSE(OnClick_Email);
    EXPOSE(OnClick_Cancel);
}

void WindowReviewPopup4Control::OnClick_Twitter(Node& button)
{
    share(button, AppConst::twitterShareUrl());
}

void WindowReviewPopup4Control::OnClick_Line(Node& button)
{
    share(button, AppConst::lineShareUrl());
}

void WindowReviewPopup4Control::OnClick_Facebook(Node& button)
{
    share(button, AppConst::FACEBOOK_HOME_PAGE);
}

void WindowReviewPopup4Control::OnClick_Email(Node& button)
{
    share(button, mailLink({}, AppConst::GetShareMessageTitle(), AppConst::GetShareMessage()));
}

void WindowReviewPopup4Control::share(Node& button, const QString& link)
{
    answer(button, [link] {
        // Stored before the link is looked at, so that cancelling, which passes an empty link,
        // counts as an answer too.
        CommonUtility::SetReviewPopup4(neverAgain);
        if (!link.isEmpty())
            openUrl(link);
    });
}

} // namespace velmora
