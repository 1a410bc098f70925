#pragma once

#include <set>

#include "world/world.h"

namespace devserver {

/// The numbers are those of the protocol's "IsVoiceSuccessSlide".
enum class Outcome { Failed = 0, Passed = 1, Skipped = 3 };

/// How far one user has come: the course's records as that user sees them, and the rules that move them on.
class Progress {
public:
    explicit Progress(const Visit& visit);

    Json row(const Level& level) const;
    Json row(const Stage& stage) const;
    Json row(const Step& step) const;
    Json row(const Slide& slide) const;

    bool isOpen(const Stage& stage) const;
    bool isComplete(const Stage& stage) const { return m_clearedStages.contains(stage.id); }
    bool isComplete(const Step& step) const { return m_stepScores.contains(step.id); }

    /// Records a quiz answer or a recording; a pass is never taken back. True when this completed the step.
    bool record(const Slide& slide, Outcome outcome, const std::string& wrongAnswer = {});

    /// Completes the step if nothing in it waits for a result, and with the last step the stage, paying its
    /// bonus. True when the step was completed by this call.
    bool finish(const Step& step);

    /// Marks the first stages of the course as played without a fault. They pay no bonus.
    void skipStages(std::size_t count);

private:
    struct Result {
        Outcome outcome;
        std::string answer;
    };

    const Result* resultOf(const Slide& slide) const;
    bool isSettled(const Step& step) const { return step.slides.empty() || isComplete(step); }
    bool canStartQuiz(const Step& step) const;
    void store(const Slide& slide, Outcome outcome, const std::string& wrongAnswer);
    void store(const Step& step);
    void store(const Stage& stage);

    template <typename Filter>
    std::int64_t count(const Step& step, Filter filter, std::initializer_list<Outcome> outcomes) const;

    Visit m_visit;
    Database& m_db;
    std::map<Id, Result> m_results;
    std::map<Id, std::int64_t> m_stepScores;
    std::set<Id> m_clearedStages;
};

} // namespace devserver
