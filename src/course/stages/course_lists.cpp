/*
 * Holds small helpers for list failures, course pictures and the way back to the personal page.
 */
#include "course/stages/course_lists.h"

#include "core/pictures.h"
#include "core/stored_values.h"
#include "widgets/controller.h"

namespace velmora {

void showListFailure()
{
    showFailure("Course_LoadFailed");
}

void showCoursePicture(Component& owner, Node& picture, const QString& fileName)
{
    if (fileName.isEmpty())
        picture.get<Picture>().clearOverride();
    else
        owner.start(CommonUtility::PhotoImageDownload(fileName, int(picture.width()), int(picture.height()), picture));
}

bool cameFromMyCards()
{
    return CommonUtility::GetEnterOrigin() == "my_card";
}

bool returnToMyCards()
{
    if (!cameFromMyCards())
        return false;
    // Cleared before leaving, so that cameFromMyCards no longer holds for a stage opened later.
    CommonUtility::SetEnterOrigin("");
    CommonUtility::SetMyCardStageInfo("");
    loadScene("4_mypage");
    return true;
}

} // namespace velmora
