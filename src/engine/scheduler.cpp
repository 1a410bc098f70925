#include "engine/scheduler.h"

#include <algorithm>

namespace engine {

bool Step::isRunning() const
{
    const auto state = m_state.lock();
    return state && state->isRunning();
}

void Step::stop()
{
    if (const auto state = m_state.lock())
        state->ended = true;
}

Step Scheduler::start(Task task, std::weak_ptr<const void> owner)
{
    const auto state = std::make_shared<Step::State>(Step::State{std::move(task), std::move(owner)});
    m_steps.push_back(state);
    if (state->isRunning() && state->task.advance(0))
        state->ended = true;
    Step step;
    step.m_state = state;
    return step;
}

void Scheduler::advance(double elapsed)
{
    // Steps started meanwhile have had their turn; they wait for the next frame. By index: they move the list.
    for (size_t i = 0, count = m_steps.size(); i < count; ++i) { // NOLINT(modernize-loop-convert)
        Step::State& state = *m_steps[i];
        if (state.isRunning() && state.task.advance(elapsed))
            state.ended = true;
    }
}

bool Scheduler::waitsForNextFrame() const
{
    return std::ranges::any_of(
        m_steps, [](const auto& state) { return state && state->isRunning() && state->task.waitsForNextFrame(); });
}

void Scheduler::sweep()
{
    // A step's locals may start other steps as they are destroyed, so they are freed outside the list.
    std::vector<std::shared_ptr<Step::State>> ended;
    for (auto& state : m_steps) {
        if (!state->isRunning())
            ended.push_back(std::move(state));
    }
    std::erase(m_steps, nullptr);
}

} // namespace engine
