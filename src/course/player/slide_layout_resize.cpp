/*
 * Spreads a page over a tall screen by passing lists of node names to fitToScreen, with a positive
 * up for nodes of the upper part and a negative one for those of the lower part. Slide and quiz
 * pages have their own pass to call, while the views that end a step or stage are recognised by
 * node name when the component starts.
 */
#include "course/player/slide_layout_resize.h"

#include "widgets/screen_fit.h"

namespace velmora {

void slide_layout_resize::SetSlideLayoutResize()
{
    // One list serves several templates, so it also names help nodes of single ones. Names must
    // match the nodes letter for letter.
    fitToScreen(node(),
                {{.names = {"btnBack", "SlideNo", "SlideTitle", "btnWordAdd", "RepeatImage", "CompleteImage",
                            "SkipImage", "SlidePronounceBlock", "btnVoice1Slow", "btnVoice1", "GuideText",
                            "ButtonDescText", "SlideTenplate2View_Help5", "SlideTenplate9View_Help1"},
                  .up = 1},
                 {.names = {"btnVoice2", "MyVoiceText", "btnRecordStart", "btnHelp", "btnHear", "PageSlider",
                            "BottomBackImage", "btnChannnel", "btnBlogURL", "btnNextSlide", "SlideTenplate2View_Help1",
                            "SlideTenplate2View_Help3", "SlideTenplate2View_Help4", "SlideTenplate9View_Help3"},
                  .up = -1},
                 {.names = {"ScrollView"}, .taller = 2},
                 {.names = {"ScrollView2", "UserTouchBlock"}, .taller = 1}});
}

void slide_layout_resize::SetQuizLayoutResize()
{
    fitToScreen(node(), {{.names = {"CompleteImage", "RetryImage", "RetryImage2", "AnswerText", "UserAnswerText",
                                    "btnBack", "btnListen", "QuizNo", "QuizTitle", "QuizPronounceBlock"},
                          .up = 1},
                         {.names = {"UserTouchBlock"}, .up = 0.5, .taller = 2},
                         {.names = {"BottomBackImage", "PageSlider", "btnConfirm", "btnNext"}, .up = -1}});
}

void slide_layout_resize::onStart()
{
    // A node with another name is left alone here; renaming one of these views would silently cost
    // it its fit.
    if (node().name() == "StepCompleteView")
        SetStepCompleteLayoutResize();
    else if (node().name() == "StageCompleteView")
        SetStageCompleteLayoutResize();
    else if (node().name() == "StageCoinResultView")
        SetStageCoinResultLayoutResize();
}

void slide_layout_resize::spread(const QStringList& upper, const QStringList& lower)
{
    fitToScreen(node(), {{.names = upper, .up = 1}, {.names = lower, .up = -1}});
}

} // namespace velmora
