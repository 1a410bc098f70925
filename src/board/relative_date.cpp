/*
 * Counts frame time down and rewrites the text about every 10 seconds, starting with the first
 * update because the counter begins at 0.
 */
#include "board/relative_date.h"

#include "core/dates.h"

namespace velmora {

void RelativeDate::onUpdate(double frameTime)
{
    constexpr double period = 10;
    if ((flTimeBlock -= frameTime) > 0)
        return;
    flTimeBlock = period;
    if (!question_create_date.isEmpty())
        node("DateBlock").setText(CommonUtility::GetMakeTime(question_create_date));
}

} // namespace velmora
