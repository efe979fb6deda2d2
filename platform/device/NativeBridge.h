#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plat {

// One answer of the native layer: a method of a named scene object called with one text.
struct NativeCallback {
    std::string objectName;
    std::string method;
    std::string text;
    bool operator==(const NativeCallback&) const = default;
};

// The narrow bridge to the phone's native layer. Going out: one call with a request name and
// a text, fire and forget. Coming back: callbacks by object name + method + text, handed to
// the sink the runtime installs (it finds the object and calls the method). Main thread only.
class NativeBridge {
public:
    using CallbackSink = std::function<void(const NativeCallback&)>;

    NativeBridge();
    virtual ~NativeBridge();
    NativeBridge(const NativeBridge&) = delete;
    NativeBridge& operator=(const NativeBridge&) = delete;

    virtual void Call(std::string_view requestName, std::string_view text) = 0;

    void SetCallbackSink(CallbackSink sink) { sink_ = std::move(sink); }

protected:
    // Hands a callback to the sink; without one it is logged and dropped.
    void Deliver(const NativeCallback& callback) const;
    // Delivers during a later drain of the main queue, as a phone's answer comes between
    // frames; dropped when the bridge is gone by then.
    void DeliverLater(NativeCallback callback) const;

private:
    CallbackSink sink_;
    std::shared_ptr<const NativeBridge*> self_;
};

} // namespace plat
