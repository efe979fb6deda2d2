#include "platform/net/NetThread.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <mutex>
#include <optional>

namespace plat {

namespace asio = boost::asio;

struct NetThread::Impl {
    std::mutex mutex;
    asio::io_context context{1};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
};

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
        impl_->thread = std::thread([ctx = &impl_->context] { ctx->run(); });
    }
    return impl_->context;
}

bool NetThread::IsCurrent() const {
    return impl_->context.get_executor().running_in_this_thread();
}

void NetThread::Stop() {
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (!impl_->thread.joinable()) return;
        impl_->work.reset();
        impl_->context.stop();
        thread = std::move(impl_->thread);
    }
    thread.join();
}

} // namespace plat
