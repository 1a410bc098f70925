#pragma once

#include "app/options.h"
#include "engine/engine.h"

#include <thread>

namespace velmora {

/// The whole app, put together and about to enter its first scene. Whoever owns it shows the window, if anyone is to
/// see it, and runs the frames.
class Application {
public:
    explicit Application(const Options& options);
    ~Application();
    Q_DISABLE_COPY_MOVE(Application)

    engine::Engine& engine() { return *m_engine; }

private:
    std::jthread m_beside;
    std::unique_ptr<engine::Engine> m_engine;
};

} // namespace velmora
