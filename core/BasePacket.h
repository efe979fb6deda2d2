#pragma once
#include <nlohmann/json_fwd.hpp>

#include <string>

// Operation codes of the protocol (no request of the client uses them).
class PacketAction {
public:
    static constexpr int ACTION_ADD = 0;
    static constexpr int ACTION_UPDATA = 1;
    static constexpr int ACTION_DELETE = 2;
    static constexpr int ACTION_LOGIN = 3;
    static constexpr int ACTION_SELECT_ROLE = 4;
    static constexpr int ACTION_CREATE = 5;
    static constexpr int ACTION_CLOSE = 6;
    static constexpr int ACTION_OPEN = 7;
};

// The base of every request. GetData fills the envelope ("pktId", "keyTime", "key", "pIn") when
// the request is about to be written; subclasses call it first, then add their own keys.
class BasePacket {
public:
    virtual ~BasePacket();

    virtual nlohmann::ordered_json GetData();
    // The request as it is sent: GetData, unless a script patch fills "<Class>.GetData"; the
    // script then gets the signed envelope and returns the whole request (the C++ fields are
    // skipped). The transports call this, never GetData directly.
    nlohmann::ordered_json WriteData();

    int pktId = 0;
    int keyTime = 0;   // server seconds, filled by GetData
    std::string key;   // 6-character signature, filled by GetData
    int pIndex = 0;    // request counter, filled by GetData
    bool showWaitingPanel = true;
};

// The heartbeat.
class HeatPacket : public BasePacket {
public:
    HeatPacket() { pktId = -1; }
    nlohmann::ordered_json GetData() override;
};

// The enter-world request.
class LoginWorldPacket : public BasePacket {
public:
    LoginWorldPacket() { pktId = 2; }
};
