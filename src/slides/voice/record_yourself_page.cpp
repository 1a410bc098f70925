/*
 * Sets up the voice page that has a five-second limit, and decides when its tutorial panels
 * appear.
 */
#include "slides/voice/record_yourself_page.h"

#include "core/stored_values.h"

namespace velmora {

slide_template9_play::slide_template9_play()
    : VoicePage({.number = recordYourselfKind,
                 .limitSeconds = 5,
                 .timeOutLeftAligned = true,
                 .readyAtStop = false,
                 .completionPath = "/slide9/complete/info",
                 .tutorialSlide = "53",
                 .helpPanels = 3,
                 .pictureY = -230,
                 .pictureYBelowText = -350})
{
}

void slide_template9_play::teacherStarted()
{
    // The second panel appears in the tutorial only, and a stored mark keeps it from returning.
    if (!isTutorial() || CommonUtility::GetSlideType9Help1() == "Y")
        return;
    Help2_View();
    CommonUtility::SetSlideType9Help1();
}

void slide_template9_play::passed()
{
    Help3_View();
    // The attempt blocks the page just before it calls passed(), so the block must be lifted here.
    SetBlockEnd();
}

} // namespace velmora
