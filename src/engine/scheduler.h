#pragma once

#include "engine/task.h"

#include <memory>
#include <vector>

namespace engine {

/// Refers to a started step without keeping it alive. A default-made one refers to none.
class Step {
public:
    bool isRunning() const;
    /// The step is not resumed again. Safe from anywhere, also from inside the step.
    void stop();

private:
    friend class Scheduler;
    struct State {
        Task task;
        std::weak_ptr<const void> owner;
        bool ended = false;
        bool isRunning() const { return !ended && !owner.expired(); }
    };
    std::weak_ptr<State> m_state;
};

/// Resumes the started steps once a frame, in the order they were started.
class Scheduler {
public:
    /// Runs `task` at once up to its first wait. It ends when `owner` expires.
    Step start(Task task, std::weak_ptr<const void> owner);
    void advance(double elapsed);
    /// Some running step waits for the next frame, not for a time.
    bool waitsForNextFrame() const;
    /// Frees the steps that have ended. Must not be called from inside a step.
    void sweep();

private:
    std::vector<std::shared_ptr<Step::State>> m_steps;
};

} // namespace engine
