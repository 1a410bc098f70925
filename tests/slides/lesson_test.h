/*
 * Drives the step player for the slide tests: openStep goes through the study scene to a step by
 * its number, serveSlide replaces the slide list that the server answers, and the rest wrap taps
 * with the waits they need. An answer has to be set before openStep asks for it.
 */
#pragma once

#include "core/stored_values.h"
#include "course/player/slide_load_control.h"
#include "support/app_test.h"

namespace velmora::test {

/// Starts in the step player. The steps are those of the sample course.
class LessonTest : public AppTest {
protected:
    static constexpr int letterStep = 12, practiceStep = 62, recordingStep = 32, phraseStep = 53;

    void openStep(int step)
    {
        // The number alone decides both: step 32 gives level 1 and stage 3, step 62 gives level 2
        // and stage 6.
        const QString level = step < 50 ? "1" : "2", stage = QString::number(step / 10);
        CommonUtility::SetEnterLevelInfo(Row{{"level_seq", level}}.toJson());
        enter("6_study");
        run("tap Stage_ChildInstance" + stage + " \n wait 2");
        stepPlayer()->GetStartSlideData_List({level, stage, Row{{"step_seq", QString::number(step)}}});
        run("wait 2");
    }

    /// Makes every step consist of one lesson slide with these further fields.
    void serveSlide(int kind, const QByteArray& fields)
    {
        // The fields go in verbatim after a comma, so they need at least one JSON member and no
        // outer braces.
        http().answer("/slide/get/list", R"({"result":"OK","data":[{"template":"1","slide_template":)" +
                                             QByteArray::number(kind) + ',' + fields + "}]}");
    }

    void record(double seconds)
    {
        run(QString("tap btnRecordStart \n wait %1 \n tap btnRecordStart \n wait 0.5").arg(seconds));
    }
    void next() { run("tap RightButton \n wait 2"); }
    QString message() { return text("WindowConfirmPopUp/WindowsMessage"); }
    void closeMessage() { run("tap WindowConfirmPopUp/btnClose \n wait 0.3"); }
    void toggleWord() { run("tap btnWordAdd \n wait 0.3 \n tap btnOK \n wait 0.5"); }
};

} // namespace velmora::test
