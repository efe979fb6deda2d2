#pragma once
#include "sandbox/GameScript.h"
#include "sandbox/Placeholders.h"
#include "sandbox/RequestLog.h"
#include "sandbox/SandboxConfig.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <string>

namespace sandbox {

// State every game connection shares: the script, the request log and the counters.
class GameShared {
public:
    explicit GameShared(std::string requestLogFile) : log_(std::move(requestLogFile)), startMs_(NowMs()) {}

    // The time "$start" names: fixed for the sandbox's life, so the world's event windows keep
    // their ends across the client's refreshes.
    std::int64_t StartMs() const { return startMs_; }

    RequestLog& Log() { return log_; }
    const RequestLog& Log() const { return log_; }

    std::shared_ptr<const GameScript> Script() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return script_;
    }
    void SetScript(std::shared_ptr<const GameScript> script) {
        std::lock_guard<std::mutex> lock(mutex_);
        script_ = std::move(script);
        uses_.clear();
        sentOnce_.clear();
    }
    // Counts one use of a rule with a limited number of answers; false once they are used up.
    bool TakeRuleUse(const GameScript::Rule& rule) {
        if (rule.times < 0) return true;
        std::lock_guard<std::mutex> lock(mutex_);
        int& used = uses_[&rule];
        if (used >= rule.times) return false;
        ++used;
        return true;
    }
    // True the first time a sendOnce step runs in any connection of the current script.
    bool TakeOnce(const GameScript::Step& step) {
        std::lock_guard<std::mutex> lock(mutex_);
        return sentOnce_.insert(&step).second;
    }
    std::int64_t NextCounter(const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex_);
        return ++counters_[name];
    }
    int NextConnectionId() {
        std::lock_guard<std::mutex> lock(mutex_);
        return ++connections_;
    }

    // Random drops: the settings, the delay of a new connection's timed drop (negative: none),
    // whether this request is met by a drop, and the taking of one drop from the count.
    void SetDrops(const GameDrops& drops) {
        std::lock_guard<std::mutex> lock(mutex_);
        drops_ = drops;
        dropRng_.seed(drops.seed);
    }
    double NextDropDelay() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (drops_.count <= 0 || drops_.maxSeconds <= 0) return -1;
        return std::uniform_real_distribution<double>(drops_.minSeconds, drops_.maxSeconds)(dropRng_);
    }
    bool DropBeforeAnswer() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (drops_.count <= 0 || drops_.onRequest <= 0) return false;
        return std::uniform_real_distribution<double>(0, 1)(dropRng_) < drops_.onRequest;
    }
    bool TakeDrop() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (drops_.count <= 0) return false;
        --drops_.count;
        return true;
    }

private:
    mutable std::mutex mutex_;
    RequestLog log_;
    std::shared_ptr<const GameScript> script_;
    std::map<std::string, std::int64_t> counters_;
    std::map<const GameScript::Rule*, int> uses_; // of the current script's limited rules
    std::set<const GameScript::Step*> sentOnce_;  // the current script's sendOnce steps that ran
    int connections_ = 0;
    const std::int64_t startMs_;
    GameDrops drops_;
    std::mt19937 dropRng_;
};

} // namespace sandbox
