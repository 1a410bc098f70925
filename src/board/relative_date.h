#pragma once

#include "core/prelude.h"

namespace velmora {

/// Keeps the text "DateBlock" below its node saying how long ago a date was. Without a date it leaves the text alone.
class RelativeDate : public Component {
public:
    QString question_create_date;

private:
    void onUpdate(double frameTime) override;

    double flTimeBlock = 0;
};

using BoardDetailControl = RelativeDate;
using QuestionDetailControl = RelativeDate;

} // namespace velmora
