#pragma once

#include "core/server.h"

#include <QDateTime>

#include <span>

namespace velmora {

/// What a ranking is about.
enum class RankingMeasure { Stages, Days, Speaking, Points };

/// One of the seven rankings: where it comes from and where it is kept.
struct RankingTab {
    RankingMeasure measure;
    QString path;
    /// Sent along, so that the server can place the learner. The study-point rankings send `period` instead.
    const QString* myCount = nullptr;
    QString period{};
    Rows* cache;
    QDateTime* fetchTime;
    /// The learner's own rank and value; null for the VIPs, who are a list without ranks.
    QString* myRank = nullptr;
    QString* myValue = nullptr;
    /// The answer brings a fresher own rank than the user status has.
    bool answersMyRank = false;

    bool isVip() const { return !myRank; }
    bool hasMedals() const { return !isVip() && measure != RankingMeasure::Points; }

    bool IsNeedDataFromServer() const;
    Body requestBody() const;
    /// Takes in an accepted answer.
    void SetRangkingData(const Answer& answer) const;
    /// The value of a listed learner. Percentages have one decimal and stop at 100.
    QString valueText(const Row& row) const;
    /// The signed-in learner's value. Percentages are whole and have no upper bound.
    QString myValueText() const;
};

/// In the order of their buttons.
std::span<const RankingTab> rankingTabs();

} // namespace velmora
