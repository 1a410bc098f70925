/*
 * Decides whether a stage is open, for sale or locked and paints that state onto one list item.
 * The decision is made in accessTo: currentStagePlace combines it with completion, and
 * fillStageItem reads it once and hands it to showProgress, so that lock, price and progress
 * agree. Nothing is kept between calls. The properties handled here are written again at each
 * fill, hidden ones included, so an item can be refilled when its stage has changed.
 */
#include "course/stages/stage_item.h"

#include "core/app_const.h"
#include "core/stored_values.h"
#include "core/text_height.h"
#include "course/stages/course_lists.h"
#include "widgets/controller.h"

namespace velmora {
namespace {

constexpr QColor closedGrey(230, 230, 230);
constexpr qreal fullBar = 1200;
constexpr qreal titleMargin = 20;
constexpr qreal currentOutline = 5;

// The field must be present: a record without "step_count" is not complete, while one that states
// 0 steps with 0 done is, as 0 >= 0.
bool isComplete(const StageRecord& stage)
{
    return stage.has("step_count") && stage.number("step_complete_count") >= stage.number("step_count");
}

void showProgress(Node& item, const StageRecord& stage, StageAccess access)
{
    const int done = stage.number("step_complete_count");
    const int steps = stage.number("step_count");
    const bool open = access == StageAccess::Open;
    const bool complete = open && isComplete(stage);
    // At most one of `complete` and `underWay` holds, and neither does unless the stage is open.
    const bool underWay = open && !complete && done > 0;

    QString text = tr(open ? "048" : "051");
    if (complete)
        text = tr("060");
    else if (underWay)
        text = QString("%1 /  %2 ").arg(done).arg(steps) + tr("050");

    Node& status = item.child("ProgressStatus");
    status.setShown(access != StageAccess::ForSale);
    status.setText(text);
    status.child("StatusImage").setShown(complete || underWay);
    status.child("StatusImage").setPicture(complete ? "icon:check_circle" : "icon:directions_walk");
    for (const char* name : {"StatusImage", "StatusText"})
        status.child(name).setColor(complete ? Theme::orange : Theme::slate);

    Node& bar = status.child("ProgressImage");
    bar.setShown(complete || underWay);
    // With 3 of 8 steps done the bar is 1200 * 3 / 8 = 450 wide. The lower bound of 1 prevents a
    // division by zero when no steps are recorded.
    bar.setWidth(complete ? fullBar : fullBar * done / std::max(steps, 1));
    bar.setColor(complete ? Theme::orange : Theme::blue);
    status.child("ProgressTrack").setShown(open);
}

} // namespace

StageAccess accessTo(const StageRecord& stage)
{
    // This comes before the price, so an enabled stage is open even if it has an "enter_quantity".
    if (stage.text("stage_enable") == "1" || CommonUtility::GetSubscription() == "Y")
        return StageAccess::Open;
    return stage.number("enter_quantity") > 0 ? StageAccess::ForSale : StageAccess::Locked;
}

int currentStagePlace(const Rows& stages)
{
    // Locked and unpaid stages are passed over: for complete, locked, open and unfinished, the
    // result is 2.
    const auto current = std::ranges::find_if(
        stages, [](const StageRecord& stage) { return accessTo(stage) == StageAccess::Open && !isComplete(stage); });
    return current == stages.end() ? -1 : int(current - stages.begin());
}

void fillStageItem(Node& item, const StageRecord& stage, int number, bool current)
{
    const StageAccess access = accessTo(stage);
    const bool open = access == StageAccess::Open;
    item.setColor(open ? Theme::white : closedGrey);
    item.child("Lock").setShown(!open);
    item.child("StageName").setText(tr("049") + ' ' + QString::number(number));
    item.child("StageName").setColor(open ? Theme::blue : Theme::softInk);
    item.child("StageHotspotName").setText(stage.text("stage_hotspot_name"));

    Node& title = item.child("StageTitle");
    title.setText(stage.text("stage_name"));
    title.setHeight(std::max(AppConst::SLIDE_TEXT_MINIMUN_HEIGHT,
                             CommonUtility::GetDesiredHeight(title, stage.text("stage_name")) + titleMargin));

    for (const char* bonus : {"3", "5", "10"})
        item.child(QString("StageBonus") + bonus).setShown(stage.text("present_amount") == bonus);
    item.child("SpecialMovieImage").setShown(stage.text("special_movie") == "Y");
    item.child("NewImage").setShown(stage.text("NewStage") == "Y");
    item.child("CoinBlock").setShown(access == StageAccess::ForSale);
    item.child("CoinBlock").setText(withUnit(stage.text("enter_quantity"), "012"));
    showProgress(item, stage, access);
    // A width of 0 takes the outline off an item that was the current one at an earlier fill.
    item.child("StageBackImage").get<Box>().setBorder(current ? currentOutline : 0, Theme::blue);
}

} // namespace velmora
