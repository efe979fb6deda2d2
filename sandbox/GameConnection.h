#pragma once
#include "sandbox/GameScript.h"

#include <cstddef>
#include <memory>
#include <string>

namespace sandbox {

class GameShared;
class GameTransport;

// One client connection to the game server, whatever its transport: records each request and
// plays the script's answers. Lives as long as its transport and is used on its thread only.
class GameConnection {
public:
    GameConnection(GameShared& shared, GameTransport& transport);

    void OnOpen();
    void OnText(const std::string& text);
    // A frame the transport could not read; recorded and logged. Fatal ones end the connection.
    void OnBadFrame(const std::string& reason, bool fatal);
    void OnClosed();

    int Id() const { return id_; }
    const std::string& Key() const { return key_; }

private:
    // Plays a rule's steps from `from`; `request` is what is being answered (null on connect).
    void Run(const GameScript::Rule* rule, std::size_t from, std::shared_ptr<const nlohmann::json> request);
    // A reset without a close, when the drop count allows; recorded as {"drop": why}.
    void DropNow(const char* why);
    // Appends one line to the request log: time, connection, transport, key, then the fields.
    void Record(const nlohmann::ordered_json& fields);

    GameShared& shared_;
    GameTransport& transport_;
    std::shared_ptr<const GameScript> script_;
    int id_ = 0;
    std::string key_;
    bool stopped_ = false; // no more answers
    bool ended_ = false;   // closed, dropped or gone
};

} // namespace sandbox
