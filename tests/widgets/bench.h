#pragma once

#include "support/app_test.h"
#include "widgets/controller.h"

namespace velmora::test {

/// The app on a scene that holds the pop-ups and the small widgets, without a server.
class Bench : public AppTest {
    void SetUp() override
    {
        launch("--server http://127.0.0.1:1");
        loadScene("widget_bench");
        run("wait 0.05");
    }
};

} // namespace velmora::test
