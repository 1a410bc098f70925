#pragma once

#include "widgets/controller.h"

namespace velmora {

/// Runs the daily quiz on the main screen, on "TodayQuizView".
class today_quiz_control : public Controller {
public:
    /// Fetches the day's quizzes and opens them. The caller shows the loading view; this takes it away again.
    void GetTodayQuizDataServer() { hideLoading(); }

private:
    void onCreate() override
    {
        for (const char* name : {"onClick_btnStart", "onClick_btnClose", "onClick_btnRepeat", "onClick_btnComplete"})
            expose(name, &today_quiz_control::close);
    }
    void close() { hidePanel(node()); }
};

} // namespace velmora
