#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// A resumable step. It does nothing until it is handed to `Component::start` or awaited by another step.
///
/// Write steps as member or free functions whose parameters are values, never as lambdas, and hold a node that may
/// be destroyed during a wait as a `NodeRef`. g++ 12 frees a temporary lambda or aggregate inside a `co_await`
/// expression twice, so with such arguments write `auto step = f(...); co_await step;`.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        double secondsLeft = 0;
        Handle awaited;
    };

    struct Awaiter {
        Handle handle;
        bool await_ready() const { return advance(handle, 0); }
        void await_suspend(Handle waiter) const { waiter.promise().awaited = handle; }
        void await_resume() const {}
    };

    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    Awaiter operator co_await() const { return {m_handle}; }

    /// Lets `elapsed` seconds pass and runs on if the wait is over. True once the step has finished.
    bool advance(double elapsed) { return advance(m_handle, elapsed); }
    /// The step waits for the next frame rather than for a time, as one that polls something does.
    bool waitsForNextFrame() const;

private:
    explicit Task(Handle handle) : m_handle(handle) {}
    static bool advance(Handle handle, double elapsed);

    Handle m_handle;
};

class [[nodiscard]] Wait {
public:
    explicit Wait(double seconds) : m_seconds(seconds) {}
    bool await_ready() const { return false; }
    void await_suspend(Task::Handle waiter) const { waiter.promise().secondsLeft = m_seconds; }
    void await_resume() const {}

private:
    double m_seconds;
};

/// Resumes in the first frame by which this much frame time has passed.
inline Wait seconds(double count)
{
    return Wait(count);
}

inline Wait nextFrame()
{
    return Wait(0);
}

} // namespace engine
