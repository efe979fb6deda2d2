/*
 * Plays a game script over one client connection. The transport calls in with opens, texts, bad
 * frames and closes; each JSON object with an integer pktId is logged, matched to a rule and
 * answered by Run, which walks the rule's steps and sends through the same transport. Waits do not
 * block: Run returns and a timer resumes it. Two flags steer this: ended_ marks a connection that
 * is over, while stopped_ silences the answers but leaves it open and logging.
 */
#include "sandbox/GameConnection.h"

#include "platform/runtime/Log.h"
#include "sandbox/GameShared.h"
#include "sandbox/GameTransport.h"
#include "sandbox/Placeholders.h"

#include <nlohmann/json.hpp>
#include <random>

namespace sandbox {
namespace {

using nlohmann::json;

// A session key of the same shape as the client's default one: 29 lowercase letters and digits.
std::string NewSessionKey() {
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 rng{std::random_device{}()};
    // The alphabet has 26 letters and 10 digits, so the indexes run from 0 to 35; 36 would be the
    // string's closing NUL.
    std::uniform_int_distribution<int> pick(0, 35);
    std::string key(29, ' ');
    for (auto& c : key) c = alphabet[pick(rng)];
    return key;
}

// Shortens text for the program log only; the request log gets it in full.
std::string Excerpt(const std::string& text) {
    constexpr std::size_t kMax = 200;
    return text.size() <= kMax ? text : text.substr(0, kMax) + "...";
}

} // namespace

// The script is fetched once and held for the connection's life. This keeps the rule pointers used
// by Run and its timers valid when SetScript installs another script, which only later connections
// pick up.
GameConnection::GameConnection(GameShared& shared, GameTransport& transport)
    : shared_(shared), transport_(transport), script_(shared.Script()), id_(shared.NextConnectionId()),
      key_(NewSessionKey()) {}

void GameConnection::OnOpen() {
    plat::Log::Info("sandbox game: connection " + std::to_string(id_) + " open (" + transport_.Via() + ")");
    const double drop = shared_.NextDropDelay();
    // Only the timer is set here. The drop is taken from the shared count when it fires, so it
    // does nothing if the count is used up by then.
    if (drop >= 0) transport_.After(drop, [this] { DropNow("timed"); });
    if (!script_) return;
    // A rule that reaches a wait returns at once and the next rule starts, so the steps of several
    // connect rules can interleave.
    for (const auto* rule : script_->ConnectRules()) Run(rule, 0, nullptr);
}

void GameConnection::DropNow(const char* why) {
    // ended_ is tested first, so that a connection already over does not use up a drop.
    if (ended_ || !shared_.TakeDrop()) return;
    ended_ = true;
    plat::Log::Info("sandbox game: connection " + std::to_string(id_) + " dropped (" + why + ")");
    Record({{"drop", why}});
    transport_.Drop();
}

void GameConnection::OnText(const std::string& text) {
    // With exceptions switched off, bad JSON comes back as a discarded value.
    json request = json::parse(text, nullptr, false);
    if (request.is_discarded() || !request.is_object()) {
        plat::Log::Error("sandbox game: connection " + std::to_string(id_) + " sent a request that is not a JSON object: " +
                         Excerpt(text));
        Record({{"error", "bad JSON"}, {"text", text}});
        return;
    }
    auto pktId = request.find("pktId");
    if (pktId == request.end() || !pktId->is_number_integer()) {
        plat::Log::Error("sandbox game: connection " + std::to_string(id_) + " sent a request without an integer pktId: " +
                         Excerpt(text));
        Record({{"error", "no pktId"}, {"text", text}});
        return;
    }
    // Recorded in the order the client wrote its keys, so a log reader sees the request as sent.
    Record({{"request", nlohmann::ordered_json::parse(text, nullptr, false)}});
    // Stands after the recording, so requests are still logged once a stop step has run.
    if (stopped_ || ended_ || !script_) return;
    const int id = pktId->get<int>();
    const auto* rule =
        script_->FindRequestRule(id, request, [this](const GameScript::Rule& r) { return shared_.TakeRuleUse(r); });
    if (!rule) {
        if (id != -1) // heartbeats are expected to go unanswered
            plat::Log::Info("sandbox game: no scripted answer for pktId " + std::to_string(id));
        return;
    }
    // Only a request that has a rule can meet a drop, and a limited rule has spent one use by now.
    // DropNow may still decline if no drop is left, and then the answer goes out.
    if (shared_.DropBeforeAnswer()) {
        DropNow("before its answer");
        if (ended_) return;
    }
    // Shared ownership, because a wait step keeps the request beyond this call.
    Run(rule, 0, std::make_shared<const json>(std::move(request)));
}

void GameConnection::OnBadFrame(const std::string& reason, bool fatal) {
    plat::Log::Error("sandbox game: connection " + std::to_string(id_) + ": " + reason +
                     (fatal ? "; closing it" : "; frame skipped"));
    Record({{"error", reason}});
    // Only marks the connection as ended; closing it is left to the transport.
    if (fatal) ended_ = true;
}

void GameConnection::OnClosed() {
    if (!ended_) plat::Log::Info("sandbox game: connection " + std::to_string(id_) + " closed");
    ended_ = true;
}

// Plays steps until the list ends or a step returns. For send, wait 2, send, the first call sends,
// schedules itself from step 2 and returns; the timer's call sends the last message.
void GameConnection::Run(const GameScript::Rule* rule, std::size_t from, std::shared_ptr<const json> request) {
    using Kind = GameScript::Step::Kind;
    for (std::size_t i = from; i < rule->steps.size(); ++i) {
        // Checked before each step, since a timer may resume a rule after another one has closed
        // or stopped the connection.
        if (ended_ || stopped_) return;
        const auto& step = rule->steps[i];
        switch (step.kind) {
        case Kind::SendOnce:
            // The break leaves the switch, not the loop: a message already sent is skipped and the
            // rule goes on.
            if (!shared_.TakeOnce(step)) break;
            [[fallthrough]];
        case Kind::Send: {
            // A copy, because the step's message is shared by all connections and the expansion
            // writes into it.
            json message = *step.message;
            PlaceholderValues values;
            values.nowMs = NowMs();
            values.startMs = shared_.StartMs();
            values.key = &key_;
            values.counter = [this](const std::string& name) { return shared_.NextCounter(name); };
            values.request = request.get();
            ExpandPlaceholders(message, values);
            transport_.SendText(message.dump());
            break;
        }
        case Kind::SendText:
            // Sent exactly as scripted, without placeholder expansion.
            transport_.SendText(step.text);
            break;
        case Kind::Wait:
            transport_.After(step.seconds, [this, rule, i, request] { Run(rule, i + 1, request); });
            return;
        case Kind::Close:
            ended_ = true;
            transport_.Close(step.closeCode);
            return;
        case Kind::Drop:
            ended_ = true;
            transport_.Drop();
            return;
        case Kind::Stop:
            stopped_ = true;
            return;
        }
    }
}

void GameConnection::Record(const nlohmann::ordered_json& fields) {
    nlohmann::ordered_json line = {{"time", NowMs()}, {"conn", id_}, {"via", transport_.Via()}, {"key", key_}};
    for (const auto& [name, value] : fields.items()) line[name] = value;
    // Raw text may hold invalid UTF-8; the log must still be one valid JSON line.
    shared_.Log().Add(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace sandbox
