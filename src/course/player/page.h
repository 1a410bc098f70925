#pragma once

// What a strip of pages asks of its pages, and what a page may ask of whoever plays the strip.

#include "core/row.h"
#include "widgets/controller.h"

namespace velmora {

/// The lesson kinds that record.
inline constexpr int voicePracticeKind = 2, recordYourselfKind = 9;

/// Where a page stands. The daily quiz has no step, and leaves the step's fields empty.
struct PagePlace {
    int total_slide_count = 0; ///< the number of page dots
    int this_slide_count = 0;  ///< from 0
    QString step_number{};     ///< from 1
    QString level_seq{}, stage_seq{}, step_seq{};
    bool IsTodayQuiz = false;
};

/// Plays a strip: the step player or the daily quiz.
class PageHost {
public:
    virtual ~PageHost() = default;

    /// False when the strip stayed where it was.
    virtual bool Next_Slide_Move() = 0;
    virtual bool Prev_Slide_Move() = 0;
    /// Plays the press effect itself, and closes as that ends.
    virtual void onClick_btnClose(Node& button) = 0;
};

/// The component of a page template. Its place is set before it is filled.
class StripPage : public Controller, public PagePlace {
public:
    /// Fills the page, once.
    virtual void SetDetailData(const Row& record) = 0;

protected:
    /// The nearest host above the page; null for a page outside any strip.
    PageHost* host() const;
    /// Each asks the host to move the strip, unless the strip has moved away from this page since: a move is asked
    /// for a beat or a request after the tap that wants it, and meanwhile another may have run (the mid-step cheer-up
    /// moves the strip when its time is up). A page outside a strip always asks.
    void askForNextPage() const;
    void askForPreviousPage() const;

private:
    bool isCentred() const;
};

/// What a quiz page adds, because it can be queued again.
class RestudyPage {
public:
    virtual ~RestudyPage() = default;

    /// The page will come back as the learner left it, so that the miss can be looked at.
    virtual void showMissedAnswer() {}
    /// Makes the page ready for a new answer. The strip has waited for it to slide away, and keeps its mark.
    virtual void SetQuizRestudyInit() = 0;

    /// The step is complete, so that answers no longer count.
    bool IsQuizStepCompelete = false;
};

/// What the component of "SlideTemplate2TotalView" adds. It is a `StripPage` whose `SetDetailData` is never called.
class VoiceSummaryPage {
public:
    virtual ~VoiceSummaryPage() = default;

    virtual void SetHeaderData(const QString& stepNumber, const QString& pageNumber) = 0;
    /// Draws the step's voice-practice records; called again whenever one of them has changed.
    virtual void GetVoiceDataRetreive(const Rows& voiceSlides) = 0;
};

/// The marker on every page of a strip.
class slide_info : public Component {
public:
    /// From 1; it changes when the page is queued again.
    int slide_number = 0;
    /// Set by a quiz page on a miss, cleared when the page is queued again.
    bool IsFirstFail = false;
    /// Set by the quiz page that was built last.
    bool IsLastQuizSlide = false;
    /// The page is on its way back after a miss, and will be queued once more.
    bool IsReStudyQuiz = false;
    int TodayQuizRepeatCount = 0;
};

} // namespace velmora
