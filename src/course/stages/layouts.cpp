/*
 * Fits the stage list and the step cards to the screen's height, and resizes a step card as it
 * moves into or out of the centre.
 */
#include "course/stages/layouts.h"

#include "core/app_const.h"
#include "widgets/banner.h"
#include "widgets/screen_fit.h"

namespace velmora {

void leveltopview_layout_resize::onStart()
{
    constexpr qreal bannerRoom = 150;
    fitToScreen(node(),
                {{.names = {"LevelTopInfo", "NewuserView"}, .up = 1}, {.names = {"ScrollView"}, .up = 1, .taller = 2}});
    takeBannerRoom(*this, node("ScrollView"), bannerRoom);
}

void stagedetailview_layout_resize::onStart()
{
    fitToScreen(node(), {{.names = {"StageTopInfo"}, .up = 1},
                         {.names = {"ScrollViewList"}, .up = 0.5},
                         {.names = {"PageSlider"}, .up = -1}});
}

void step_view_layout_resize::setCentred(bool centred)
{
    constexpr qreal Step_Original_Height = 950, StepDesc_Original_Height = 400, centredGrowth = 1.2;
    const qreal growth = centred ? centredGrowth : 1;
    // With a newPlusPosition of 100, the centred card is (950 + 100) * 1.2 = 1260 high and a
    // neighbour 1050.
    node("StepBackImage").setHeight((Step_Original_Height + AppConst::newPlusPosition) * growth);
    Node& words = node("StepDesc");
    words.setHeight((StepDesc_Original_Height + AppConst::newPlusPosition) * growth);
    qreal wordsHeight = 0;
    for (Label* lines : words.all<Label>())
        wordsHeight += lines->isShown() ? lines->preferredHeight() : 0;
    Node& mascot = node("Mascot");
    // The mascot appears only where it fits under the words, so the texts must be set before this
    // runs. In a height of 600, words of 420 leave room for a mascot of up to 180.
    mascot.setShown(centred && wordsHeight + mascot.height() <= words.height());
}

} // namespace velmora
