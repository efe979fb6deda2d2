#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace sandbox {

// The game server's scripted replies, parsed and checked once. The format is described in
// sandbox/README.md.
class GameScript {
public:
    struct Step {
        enum class Kind { Send, SendOnce, SendText, Wait, Close, Drop, Stop };
        Kind kind = Kind::Send;
        std::shared_ptr<const nlohmann::json> message; // Send, SendOnce: the message before placeholders
        std::string text;                              // SendText
        double seconds = 0;                            // Wait
        int closeCode = 1000;                          // Close
    };
    struct Rule {
        bool onConnect = false;
        int pktId = 0;                                  // when !onConnect
        std::shared_ptr<const nlohmann::json> match;    // fields the request must hold; may be null
        int times = -1;                                 // answers this many requests in all; -1: every one
        std::vector<Step> steps;
    };

    // Nullptr with a reason when the text is not a valid script.
    static std::shared_ptr<const GameScript> Parse(const std::string& text, std::string* error);

    std::vector<const Rule*> ConnectRules() const;
    // The first rule for this request, or nullptr. A rule that fits is taken only when `take`
    // (if given) agrees; that is where a rule's use count is kept.
    const Rule* FindRequestRule(int pktId, const nlohmann::json& request,
                                const std::function<bool(const Rule&)>& take = nullptr) const;

private:
    std::vector<Rule> rules_;
};


} // namespace sandbox
