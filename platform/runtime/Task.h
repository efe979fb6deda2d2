#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "platform/runtime/Object.h"

namespace plat {

class Runtime;

// A frame-spanning task: a C++20 coroutine started by Component::StartTask, owned by that
// component. It runs at once up to its first co_await and resumes in the frame's task step
// (or at the end of the frame for EndOfFrame). Once its owner is destroyed it never resumes.
class Task {
public:
    struct promise_type {
        Runtime* runtime = nullptr;
        ObjRef owner;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

// Something a task can wait on: done once IsDone() turns true (an HTTP request, a scene load).
class AsyncOp {
public:
    virtual ~AsyncOp() = default;
    virtual bool IsDone() const = 0;
};

namespace detail {
enum class WaitKind { NextFrame, EndOfFrame, Until, GameSeconds, RealSeconds };
void ScheduleWait(Task::Handle h, WaitKind kind, double seconds, std::function<bool()> pred);
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
} // namespace detail

// co_await NextFrame{}: resumes in the next frame's task step.
struct NextFrame : detail::WaitBase {
    void await_suspend(Task::Handle h) const { detail::ScheduleWait(h, detail::WaitKind::NextFrame, 0, {}); }
};
// co_await EndOfFrame{}: resumes in this frame after every end-of-frame step.
struct EndOfFrame : detail::WaitBase {
    void await_suspend(Task::Handle h) const { detail::ScheduleWait(h, detail::WaitKind::EndOfFrame, 0, {}); }
};
// co_await WaitUntil{pred}: checked in each frame's task step, from the next frame on.
struct WaitUntil : detail::WaitBase {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    void await_suspend(Task::Handle h) { detail::ScheduleWait(h, detail::WaitKind::Until, 0, std::move(pred)); }
};
// co_await WaitSeconds{s}: game time.
struct WaitSeconds : detail::WaitBase {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    void await_suspend(Task::Handle h) const { detail::ScheduleWait(h, detail::WaitKind::GameSeconds, seconds, {}); }
};
struct WaitRealSeconds : detail::WaitBase {
    double seconds;
    explicit WaitRealSeconds(double s) : seconds(s) {}
    void await_suspend(Task::Handle h) const { detail::ScheduleWait(h, detail::WaitKind::RealSeconds, seconds, {}); }
};
// co_await WaitFor(op): until op->IsDone(); op is a shared_ptr to anything with IsDone().
template <class Op>
WaitUntil WaitFor(std::shared_ptr<Op> op) {
    return WaitUntil([op = std::move(op)] { return op->IsDone(); });
}

} // namespace plat
