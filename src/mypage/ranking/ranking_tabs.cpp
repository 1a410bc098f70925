/*
 * Describes the seven rankings in one table and holds what they have in common: when to fetch,
 * what to send, how to store an answer and how to word a value. The entries are constant but point
 * to caches, times and own ranks kept elsewhere, so const methods can still update those. A null
 * pointer in an entry carries meaning, such as no own rank or no count to send.
 */
#include "mypage/ranking/ranking_tabs.h"

#include "core/app_const.h"
#include "core/caches.h"
#include "core/dates.h"
#include "core/text.h"
#include "widgets/avatar.h"
#include "widgets/controller.h"

namespace velmora {
namespace {

using enum RankingMeasure;

int courseTotal(RankingMeasure measure)
{
    // Whatever is not Stages counts as speaking here, so callers must deal with Days and Points
    // first.
    return measure == Stages ? AppConst::TOTAL_STATGE_COUNT : AppConst::TOTAL_SPEAK_COUNT;
}

QString daysText(int days)
{
    return withUnitAttached(QString::number(days), "054");
}

QString pointsText(double points)
{
    return groupDigits(points) + " pt";
}

} // namespace

// The table is static because callers keep pointers to its entries across delays and requests.
// Moving an entry also moves it to another button.
std::span<const RankingTab> rankingTabs()
{
    using namespace AppConst;
    using namespace Server_Data_Collection;
    // clang-format off
    static const RankingTab tabs[] = {
        {Stages, "/rangking/get/stage", &STAGE_COMPLETE_COUNT, {},
         &Rangking_Dictionay_Cache1, &SERVER_LAST_GETTIME_RANGKING1, &MyRangking1, &MyRangking1_data, true},
        {Days, "/rangking/get/continue", &CONTINUE_STUDY_DAYS, {},
         &Rangking_Dictionay_Cache2, &SERVER_LAST_GETTIME_RANGKING2, &MyRangking2, &MyRangking2_data, true},
        {Stages, "/rangking/get/vip", &STAGE_COMPLETE_COUNT, {},
         &Rangking_Dictionay_Cache3, &SERVER_LAST_GETTIME_RANGKING3},
        {Speaking, "/rangking/get/speak", &SPEAK_COMPLETE_COUNT, {},
         &Rangking_Dictionay_Cache4, &SERVER_LAST_GETTIME_RANGKING4, &MyRangking3, &MyRangking3_data},
        {Points, "/studypoint/get/ranking", nullptr, "day",
         &Rangking_Dictionay_Cache5, &SERVER_LAST_GETTIME_RANGKING5, &MyRangking5, &MyRangking5_data},
        {Points, "/studypoint/get/ranking", nullptr, "week",
         &Rangking_Dictionay_Cache6, &SERVER_LAST_GETTIME_RANGKING6, &MyRangking6, &MyRangking6_data},
        {Points, "/studypoint/get/ranking", nullptr, "month",
         &Rangking_Dictionay_Cache7, &SERVER_LAST_GETTIME_RANGKING7, &MyRangking7, &MyRangking7_data},
    };
    // clang-format on
    return tabs;
}

bool RankingTab::IsNeedDataFromServer() const
{
    // Each period of the study points has a time of its own. With a limit of 10 minutes, a tab
    // fetched 4 minutes ago is drawn from its cache, and one fetched 11 minutes ago is requested
    // again.
    return isOlderThan(*fetchTime, AppConst::SERVER_IDLE_MMINITUES);
}

Body RankingTab::requestBody() const
{
    Body body;
    body.userNumber();
    // A null myCount marks the study-point rankings, which share one path and are told apart by
    // the period alone.
    if (myCount)
        body.text("rangking_data", *myCount);
    else
        body.text("ranking_period", period);
    return body.signedIn();
}

void RankingTab::SetRangkingData(const Answer& answer) const
{
    *fetchTime = engine::now();
    *cache = answer.rows();
    // Rank and value change together, so a new rank never stands beside an old count. If the list
    // is empty or brings no "value", the earlier pair stays, though cache and time are already
    // replaced.
    if (answersMyRank && !cache->empty() && answer.json().has("value")) {
        *myRank = answer.json().text("value");
        *myValue = *myCount;
    }
}

QString RankingTab::valueText(const Row& row) const
{
    // Points are in a field of their own and are read as a real number; the other measures share
    // "complete_count".
    if (measure == Points)
        return pointsText(row.real("study_point"));
    const int count = row.number("complete_count");
    if (measure == Days)
        return daysText(count);
    // 45 of 120 reads 37.5%, while 130 of 120 would be 108.3 and is held at 100.0%.
    return QString::number(std::min(percentOf(count, courseTotal(measure)), 100.0), 'f', 1) + '%';
}

QString RankingTab::myValueText() const
{
    if (measure == Points)
        return pointsText(myValue->toDouble());
    const int count = myValue->toInt();
    return measure == Days ? daysText(count) : percentText(count, courseTotal(measure));
}

} // namespace velmora
