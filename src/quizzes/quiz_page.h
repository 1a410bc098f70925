#pragma once

#include "core/server.h"
#include "core/sound.h"
#include "course/player/page.h"
#include "course/records.h"

namespace velmora {

/// The frame of all six quiz kinds, on the template "QuizPage". A kind fills in its input and hands each answer to
/// `onClick_Confrim`; the frame judges it, reports it and moves on.
///
/// There are two ways of judging. Normally an answer gets a pop-up, and a wrong one another try. In a ranking step that
/// is not complete yet, each answer counts at once, right or wrong, and the score view follows the last.
class QuizPage : public StripPage, public RestudyPage {
public:
    /// Fills the frame, calls `fill` and fits the page to the screen.
    void SetDetailData(const SlideRecord& record) override;

protected:
    struct Attempt {
        bool right = false;
        QString user_answer; ///< as a failure report carries it
    };
    using ReadAttempt = std::function<Attempt()>;

    /// Seconds from an answer's pop-up until the page takes another answer.
    virtual double retryDelay() const { return 2.5; }
    /// Whether the page's first answer counts towards the pop-ups' bands.
    virtual bool countsFirstAnswer() const { return true; }
    /// What the kind adds to the frame.
    virtual void fill(const SlideRecord& record) = 0;
    /// An answer has run its course, the wait for another try included.
    virtual void onJudged(const Attempt& /*attempt*/) {}

    /// A tap on "btnConfirm" or a plain box tap: judges what `read` gives after the press effect, unless busy.
    void onClick_Confrim(Node& button, ReadAttempt read);
    /// Makes "btnConfirm" blue and lets it give the answer.
    void armConfirm(ReadAttempt read);
    void disarmConfirm();
    /// Lets "btnListen" play the file, or hides it when there is none.
    void offerVoice(const QString& voice_name);
    /// Lets the learner pass a page that cannot be answered, and says so as the learner comes to it.
    void offerWayOn();

    bool isFirstTimeRanking() const { return IsRankingQuiz && !IsQuizStepCompelete; }
    bool isReview() const { return IsRankingQuiz && IsQuizStepCompelete; }
    /// The page has been centred once.
    bool hasBeenCentred() const { return IsSildePositioned; }
    /// An answer, a report or a move is under way.
    bool isBusy() const { return m_locked || m_awaited > 0; }
    /// Whether a pick may change. In a ranking step that is not complete yet, a page takes one answer: once the
    /// server keeps it, or while an answer that it did not get waits to be sent again, the picks stay as they are.
    bool takesNewAnswer() const { return !isFirstTimeRanking() || (!m_kept && !m_unsent); }

    QString quiz_detail_seq;

private:
    void onUpdate(double frameTime) override;
    void fillFrame(const SlideRecord& record);
    void btn_Next_Click(Node& button);
    void btn_Prev_Click(Node& button);
    void onClick_btnVoice1(Node& button, const QString& voice_name);
    slide_info& marker() const { return node().get<slide_info>(); }

    // From an answer to the next page: quiz_flow.cpp.
    Task SelectBox_Act(ReadAttempt read);
    void judgeForRanking(const Attempt& attempt);
    void judgeWithPopup(const Attempt& attempt);
    /// The ranking answer that the server keeps for this page: counted once, in page order, and shown as answered.
    /// One given on this visit and missed comes back at the end of the strip.
    void keep(bool right, bool givenNow);
    void showAsAnswered();
    /// Each reports the answer, or goes on without a report when none is due.
    void SetQuizCompleteSuccess();
    void SetQuizCompleteFail(const QString& user_answer);
    bool mayReport() const;
    Body reportBody() const;
    void CompleteQuizCallBack(bool right, const Answer& answer);
    void Complete_Stage_Check();
    void CompleteStageCheckCallBack(const Answer& answer);
    /// The result view, the stage's status or the next page.
    void showStageOutcome(bool stageComplete);
    /// Tells the learner of a failure; `onOk` hears of success.
    void post(const QString& path, const Body& body, OnAnswer onOk);
    void goOnWithoutReport(bool right);
    /// The right-answer pop-up that waits for the server to confirm the answer.
    void showConfirmedSuccess();
    void Next_Slide_Move();
    void QuizResultAppear(bool IsNewCompelteStage);
    /// Runs `action` after a beat and then takes input again.
    void handOver(std::function<void()> action);

    AudioSource AudioObject;
    /// "0" not answered yet, "1" completed, "2" reported as wrong.
    QString IsCompleteSlide;
    bool m_successRecorded = false;
    bool IsRankingQuiz = false;
    bool IsFirstAnswer = true;
    bool IsSildePositioned = false;
    /// In a ranking step: whether the answer that the server keeps is right, once it keeps one.
    std::optional<bool> m_kept;
    /// A ranking answer that was confirmed and did not reach the server. The next confirm sends it again.
    std::optional<Attempt> m_unsent;
    /// Whether the right-answer pop-up, held until the server confirms, counts a first answer.
    std::optional<bool> m_successPopup;
    /// The stage check did not get through. The next answer, or the next button, asks again.
    bool m_stageCheckOwed = false;
    /// What the page is answered with could not be loaded, and the learner has not been told yet.
    bool m_unanswerable = false;
    bool m_locked = false;
    int m_awaited = 0; ///< requests and moves under way
};

} // namespace velmora
