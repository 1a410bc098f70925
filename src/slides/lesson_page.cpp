/*
 * Fills the frame that lesson pages share and wires its buttons. SetDetailData runs in a fixed
 * order: frame, then the subclass's fill(), then the fit to the screen, which comes last so that
 * it works on the finished content. Button presses go through virtual methods, so a subclass can
 * change what they do.
 */
#include "slides/lesson_page.h"

#include "core/text.h"
#include "course/player/slide_layout_resize.h"
#include "course/stages/course_lists.h"
#include "widgets/page_dots.h"

namespace velmora {

void LessonPage::SetDetailData(const Row& record)
{
    // Step "3" with slide_sort "2" gives the number "3-2".
    fillFrame(step_number + '-' + record.text("slide_sort"), record.text("slide_title"));
    fill(record);
    fitPage();
}

void LessonPage::fillFrame(const QString& pageNumber, const QString& title)
{
    node("SlideNo").setText(pageNumber);
    node("SlideTitle").setText(title);
    // this_slide_count starts at 0, while the dots are given a number from 1. The first page
    // therefore passes 1 and hides the left arrow; the right arrow is left as it is.
    node("PageSlider").get<slide_page_control>().SetSlide_Paging(total_slide_count, this_slide_count + 1);
    node("LeftButton").setShown(this_slide_count > 0);
    node("LeftButton").onRelease([this](Node& button) { btn_Prev_Click(button); });
    node("RightButton").onRelease([this](Node& button) { btn_Next_Click(button); });
    node("btnBack").onRelease([this](Node& button) { onClick_btnClose(button); });
}

void LessonPage::fitPage()
{
    node().get<slide_layout_resize>().SetSlideLayoutResize();
}

void LessonPage::showDescription(const QString& nodeName, const QString& serverText, qreal lineSpacing)
{
    Node& description = node(nodeName);
    description.setShown(!serverText.isEmpty());
    // The text is set for an empty value too, so the hidden node keeps no earlier description.
    description.setText(resolveEscapes(serverText));
    description.get<Label>().setLineSpacing(lineSpacing);
}

void LessonPage::showPicture(const QString& nodeName, const QString& fileName)
{
    node(nodeName).setShown(!fileName.isEmpty());
    showCoursePicture(*this, node(nodeName), fileName);
}

void LessonPage::btn_Next_Click(Node& button)
{
    pressThen(button, [this] { askForNextPage(); });
}

void LessonPage::btn_Prev_Click(Node& button)
{
    pressThen(button, [this] { askForPreviousPage(); });
}

void LessonPage::onClick_btnClose(Node& button)
{
    // Without a host the press does nothing.
    if (host())
        host()->onClick_btnClose(button);
}

} // namespace velmora
