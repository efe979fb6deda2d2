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
// Rounds of round trips, each timing both clients back to back, the first of the pair taking
// turns: a change of the machine's load between two long passes moved the ratio by more than
// the margin it is checked against, while within a round both clients meet the same load.
constexpr int kRounds = 7;
constexpr int kMessages = 20000;
// How much slower than the plain client our round trip may be, in throughput and in p99.
constexpr double kTarget = 1.20;
const std::string kFrame = "{\"pktId\":-1,\"t\":123456}";

struct Figures {
    double perSecond = 0;
    double p99Micros = 0;
};

Figures Summarise(std::vector<double>& micros, double seconds) {
    std::sort(micros.begin(), micros.end());
    return {micros.size() / seconds, micros[micros.size() * 99 / 100]};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Figures OursPass(const testsupport::TestWsServer& server) {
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
    const Figures f = Summarise(micros, std::chrono::duration<double>(Clock::now() - start).count());
    ws.Close();
    return f;
}

Figures PlainPass(const testsupport::TestWsServer& server) {
    namespace asio = boost::asio;
    namespace websocket = boost::beast::websocket;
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
    const Figures f = Summarise(micros, std::chrono::duration<double>(Clock::now() - start).count());
    ws.close(websocket::close_code::normal);
    return f;
}

// The medians over the rounds: each client's figures and the two ratios, each ratio taken
// within its round.
struct Result {
    Figures ours, plain;
    double throughput = 0, p99 = 0;
} result;

void BM_RoundTripsAgainstPlainBeast(benchmark::State& state) {
    testsupport::TestWsServer server;
    for (auto _ : state) {
        std::vector<double> oursRate, plainRate, oursP99, plainP99, throughput, p99;
        for (int round = 0; round < kRounds; ++round) {
            Figures o, p;
            if (round % 2 == 0) {
                o = OursPass(server);
                p = PlainPass(server);
            } else {
                p = PlainPass(server);
                o = OursPass(server);
            }
            oursRate.push_back(o.perSecond);
            plainRate.push_back(p.perSecond);
            oursP99.push_back(o.p99Micros);
            plainP99.push_back(p.p99Micros);
            throughput.push_back(p.perSecond / o.perSecond);
            p99.push_back(o.p99Micros / p.p99Micros);
        }
        result = {{Median(oursRate), Median(oursP99)}, {Median(plainRate), Median(plainP99)}, Median(throughput), Median(p99)};
    }
    state.counters["msgs_per_s"] = result.ours.perSecond;
    state.counters["p99_us"] = result.ours.p99Micros;
    state.counters["plain_msgs_per_s"] = result.plain.perSecond;
    state.counters["plain_p99_us"] = result.plain.p99Micros;
}
BENCHMARK(BM_RoundTripsAgainstPlainBeast)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    const int code = bench::Run(argc, argv);
    if (result.throughput > 0 && result.p99 > 0) {
        // Both must hold: a good throughput can hide a slow tail.
        const bool met = result.throughput <= kTarget && result.p99 <= kTarget;
        std::printf("ws_roundtrip: plain/ours throughput %.2fx, p99 %.1f us vs %.1f us (%.2fx), medians of %d rounds of "
                    "%d; target within %.2fx: %s\n",
                    result.throughput, result.ours.p99Micros, result.plain.p99Micros, result.p99, kRounds, kMessages,
                    kTarget, met ? "met" : "MISSED");
    }
    return code;
}
