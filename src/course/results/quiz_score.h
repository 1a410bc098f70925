#pragma once

#include <QStringList>

/// What the answers of a ranking step, each "OK" or "NG", are worth.
namespace velmora {

/// The share of right answers, rounded up to a whole percent; 0 without answers.
int quizScore(const QStringList& answers);

/// The id of the text under the score. The special stage goes by where its first miss lies, the others by the score.
QString quizVerdictId(const QStringList& answers, const QString& stage_seq);

} // namespace velmora
