#pragma once
#include <any>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/Log.h"

// What a panel is opened with: a small record its owner declares in a light public header (say
// `struct HeroJinJieArgs { ... };` beside the panel), handed to UIManager::Create with the id.
// A caller in another feature includes the record's header only, never the panel's class, and
// the panel reads the record in its opening step (BasePanel::OnArgs).
class PanelArgs {
public:
    PanelArgs() = default;
    template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, PanelArgs>>>
    PanelArgs(T&& record) : record_(std::forward<T>(record)) {} // NOLINT: any record converts

    bool empty() const { return !record_.has_value(); }
    // The record when it is a T; otherwise none, logged with the panel that expected it, since a
    // caller that sends another record type is a fault of the caller's, not of the player's.
    template <class T>
    const T* As(const std::string& panel) const {
        if (const T* r = std::any_cast<T>(&record_)) return r;
        plat::Log::Error("UI: panel " + panel + " opened with " + (empty() ? "no record" : "a record of another type"));
        return nullptr;
    }

private:
    std::any record_;
};
