#pragma once

#include "core/stored_values.h"
#include "support/app_test.h"

namespace velmora::test {

/// Starts on the stage list of a level, as the main screen hands it over.
class Study : public AppTest {
protected:
    void enterLevel(int level)
    {
        CommonUtility::SetEnterLevelInfo(Row().set("level_seq", level).set("stage_complete_count", 0).toJson());
        enter("6_study");
    }

    /// From the stage list to the first page of a step.
    void openStep(int stage, int card)
    {
        run(QString("tap Stage_ChildInstance%1\nwait 0.5").arg(stage));
        for (int passed = 0; passed < card; ++passed)
            run("swipe left\nwait 1.5");
        run(QString("tap Step%1/btnStart\nwait 2.5").arg(card));
    }
};

} // namespace velmora::test
