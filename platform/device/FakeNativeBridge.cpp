/*
 * Records native requests and plays back scripted callbacks. Call stores the request first, then
 * queues whatever its script returns, while Inject bypasses the scripts and delivers at once.
 */
#include "platform/device/FakeNativeBridge.h"

namespace plat {

void FakeNativeBridge::Call(std::string_view requestName, std::string_view text) {
    requests_.push_back({std::string(requestName), std::string(text)});
    const auto it = scripts_.find(requestName);
    if (it == scripts_.end()) return;
    // The script receives the recorded copy of the text; an empty result queues nothing.
    for (auto& reply : it->second(requests_.back().text)) DeliverLater(std::move(reply));
}

std::vector<std::string> FakeNativeBridge::RequestNames() const {
    std::vector<std::string> names;
    names.reserve(requests_.size());
    for (const auto& r : requests_) names.push_back(r.name);
    return names;
}

void FakeNativeBridge::Inject(std::string objectName, std::string method, std::string text) {
    Deliver({std::move(objectName), std::move(method), std::move(text)});
}

void FakeNativeBridge::SetAutoReply(std::string requestName, Script script) {
    // Replaces any earlier script for the same name.
    scripts_[std::move(requestName)] = std::move(script);
}

void FakeNativeBridge::SetAutoReply(std::string requestName, NativeCallback reply) {
    // The lambda keeps its own copy of the reply, so it can answer repeated requests.
    SetAutoReply(std::move(requestName),
                 [reply](const std::string&) { return std::vector<NativeCallback>{reply}; });
}

void FakeNativeBridge::ClearAutoReply(std::string_view requestName) {
    const auto it = scripts_.find(requestName);
    // A name without a script is left alone.
    if (it != scripts_.end()) scripts_.erase(it);
}

} // namespace plat
