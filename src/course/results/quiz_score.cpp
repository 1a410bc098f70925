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
    constexpr int lowestBandText = 44, pointsPerBand = 20;
    if (!isSpecialStage(stage_seq))
        return QString("M0%1").arg(lowestBandText + quizScore(answers) / pointsPerBand);

    const qsizetype firstMiss = answers.indexOf("NG");
    if (firstMiss < 0 || firstMiss >= countedAnswers)
        return "M043";
    return firstMiss < earlyAnswers ? "M041" : "M042";
}

} // namespace velmora
