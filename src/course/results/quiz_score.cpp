#include "course/results/quiz_score.h"

#include "course/records.h"

namespace velmora {

int quizScore(const QStringList& answers)
{
    // In whole numbers: as a double, 11 / 20 * 100 lies just above 55 and would round up to 56.
    const auto total = int(answers.size());
    return total == 0 ? 0 : (100 * int(answers.count("OK")) + total - 1) / total;
}

QString quizVerdictId(const QStringList& answers, const QString& stage_seq)
{
    constexpr int earlyAnswers = 5, countedAnswers = 8;
    constexpr int pointsPerBand = 20;
    // From below 20 points up to a perfect score.
    constexpr std::array bandTexts{"M044", "M045", "M046", "M047", "M048", "M049"};
    if (!isSpecialStage(stage_seq))
        return bandTexts[quizScore(answers) / pointsPerBand];

    const qsizetype firstMiss = answers.indexOf("NG");
    if (firstMiss < 0 || firstMiss >= countedAnswers)
        return "M043";
    return firstMiss < earlyAnswers ? "M041" : "M042";
}

} // namespace velmora
