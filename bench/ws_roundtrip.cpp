// Round trips of small text frames against the loopback echo peer: the client of platform/net
// next to a plain blocking Beast client, so the cost of our layer shows as a ratio.
#include "platform/net/WebSocketClient.h"
#include "support/TestWsServer.h"

#include <benchmark/benchmark.h>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "BenchMain.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMessages = 100000;
// How much slower than the plain client our round trip may be, in throughput and in p99.
constexpr double kTarget = 1.20;
const std::string kFrame = "{\"pktId\":-1,\"t\":123456}";

struct Figures {
    double perSecond = 0;
    double p99Micros = 0;
};
Figures ours, plain;

Figures Summarise(std::vector<double>& micros, double seconds) {
    std::sort(micros.begin(), micros.end());
    return {micros.size() / seconds, micros[micros.size() * 99 / 100]};
}

void Report(benchmark::State& state, const Figures& f) {
    state.counters["msgs_per_s"] = f.perSecond;
    state.counters["p99_us"] = f.p99Micros;
}

void BM_WebSocketClient(benchmark::State& state) {
    testsupport::TestWsServer server;
    for (auto _ : state) {
        plat::WebSocketClient ws;
        std::mutex mutex;
        std::condition_variable finished;
        std::vector<double> micros;
        micros.reserve(kMessages);
        Clock::time_point sent;
        // Each echo sends the next frame from the network thread, as a game reply would.
        ws.OnMessage([&](std::string) {
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
            if (micros.size() == kMessages) {
                std::lock_guard<std::mutex> lock(mutex);
                finished.notify_one();
                return;
            }
            sent = Clock::now();
            ws.Send(kFrame);
        });
        ws.Open(server.Url());
        while (!ws.IsOpen()) std::this_thread::yield();
        const auto start = Clock::now();
        sent = Clock::now();
        ws.Send(kFrame);
        {
            std::unique_lock<std::mutex> lock(mutex);
            finished.wait(lock, [&] { return micros.size() == kMessages; });
        }
        ours = Summarise(micros, std::chrono::duration<double>(Clock::now() - start).count());
        ws.Close();
    }
    Report(state, ours);
}

void BM_PlainBeast(benchmark::State& state) {
    namespace asio = boost::asio;
    namespace websocket = boost::beast::websocket;
    testsupport::TestWsServer server;
    for (auto _ : state) {
        asio::io_context ctx;
        websocket::stream<asio::ip::tcp::socket> ws(ctx);
        ws.next_layer().connect({asio::ip::make_address_v4("127.0.0.1"), server.Port()});
        ws.next_layer().set_option(asio::ip::tcp::no_delay(true));
        ws.handshake("127.0.0.1", "/");
        ws.text(true);
        boost::beast::flat_buffer buffer;
        std::vector<double> micros;
        micros.reserve(kMessages);
        const auto start = Clock::now();
        for (int i = 0; i < kMessages; ++i) {
            auto sent = Clock::now();
            ws.write(asio::buffer(kFrame));
            ws.read(buffer);
            buffer.consume(buffer.size());
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - sent).count());
        }
        plain = Summarise(micros, std::chrono::duration<double>(Clock::now() - start).count());
        ws.close(websocket::close_code::normal);
    }
    Report(state, plain);
}

BENCHMARK(BM_WebSocketClient)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainBeast)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int code = bench::Run(argc, argv);
    if (ours.perSecond > 0 && plain.perSecond > 0) {
        const double throughput = plain.perSecond / ours.perSecond;
        const double p99 = ours.p99Micros / plain.p99Micros;
        // Both must hold: a good throughput can hide a slow tail.
        const bool met = throughput <= kTarget && p99 <= kTarget;
        std::printf("ws_roundtrip: plain/ours throughput %.2fx, p99 %.1f us vs %.1f us (%.2fx); "
                    "target within %.2fx: %s\n",
                    throughput, ours.p99Micros, plain.p99Micros, p99, kTarget, met ? "met" : "MISSED");
    }
    return code;
}
