#include "platform/net/NetThread.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace plat {

namespace asio = boost::asio;

struct NetThread::Impl {
    std::mutex mutex;
    asio::io_context context{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    // Set by the thread when its run returns, so Stop can wait for the queue to drain.
    std::condition_variable idle;
    bool ran = false;
};

namespace {
// Long enough for a last send and a close handshake on a loaded machine, short enough that an
// exit with a connection nobody closed does not hang.
constexpr std::chrono::milliseconds kDrainTime{1500};
} // namespace

NetThread::NetThread() : impl_(std::make_unique<Impl>()) {}

NetThread::~NetThread() { Stop(); }

NetThread& NetThread::Instance() {
    static NetThread instance;
    return instance;
}

asio::io_context& NetThread::Context() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (!impl_->thread.joinable()) {
        impl_->context.restart();
        impl_->work.emplace(impl_->context.get_executor());
        impl_->ran = false;
        impl_->thread = std::thread([impl = impl_.get()] {
            impl->context.run();
            std::lock_guard<std::mutex> done(impl->mutex);
            impl->ran = true;
            impl->idle.notify_all();
        });
    }
    return impl_->context;
}

bool NetThread::IsCurrent() const {
    return impl_->context.get_executor().running_in_this_thread();
}

void NetThread::Stop() {
    std::thread thread;
    {
        std::unique_lock<std::mutex> lock(impl_->mutex);
        if (!impl_->thread.joinable()) return;
        // Sends and closes queued just before the exit still go out: the player's last save
        // is one of them. The context runs on until no socket has work, within a bound.
        impl_->work.reset();
        impl_->idle.wait_for(lock, kDrainTime, [this] { return impl_->ran; });
        impl_->context.stop();
        thread = std::move(impl_->thread);
    }
    thread.join();
}

} // namespace plat
