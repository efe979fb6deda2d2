#pragma once
#include <functional>
#include <string>

namespace sandbox {

// What a game connection needs of its transport (WebSocket or TCP frames). All calls happen on
// the sandbox's network thread. Sends, closes and drops take effect in the order they are made.
class GameTransport {
public:
    virtual ~GameTransport() = default;
    virtual void SendText(std::string text) = 0;
    virtual void Close(int code) = 0;  // an orderly close (a close frame on WebSocket)
    virtual void Drop() = 0;           // gone without a close: the peer sees an error
    // Runs fn after the delay unless the connection is gone by then.
    virtual void After(double seconds, std::function<void()> fn) = 0;
    virtual const char* Via() const = 0; // "ws" or "tcp", for the request log
};

} // namespace sandbox
