#pragma once
#include "platform/device/NativeBridge.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The native layer of tests: records every request, lets the test deliver any callback at the
// moment it chooses, and can answer chosen request names by script. Scripted answers arrive
// like real ones, on the next drain of the main queue.
class FakeNativeBridge : public NativeBridge {
public:
    struct Request {
        std::string name;
        std::string text;
        bool operator==(const Request&) const = default;
    };
    // Given the request text, the callbacks to send back (none is fine).
    using Script = std::function<std::vector<NativeCallback>(const std::string& text)>;

    void Call(std::string_view requestName, std::string_view text) override;

    const std::vector<Request>& Requests() const { return requests_; }
    std::vector<std::string> RequestNames() const;
    void ClearRequests() { requests_.clear(); }

    // Delivers the callback now.
    void Inject(std::string objectName, std::string method, std::string text);

    void SetAutoReply(std::string requestName, Script script);
    void SetAutoReply(std::string requestName, NativeCallback reply);
    void ClearAutoReply(std::string_view requestName);

private:
    std::vector<Request> requests_;
    std::map<std::string, Script, std::less<>> scripts_;
};

} // namespace plat
