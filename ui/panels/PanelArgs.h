#pragma once
#include <any>
#include <concepts>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/Log.h"
#include "ui/panels/PANEL_ID.h"

// A record a panel is opened with names that panel, so that the opener gives the record alone
// (ScreenKit::Open) and cannot pair it with another screen's id:
//     struct HeroJinJieArgs { static constexpr PANEL_ID panel = PANEL_ID::HeroJinJiePanel; ... };
// A screen that also opens as a copy under other ids lists those too:
//     static constexpr PANEL_ID copies[] = {PANEL_ID::BuZhenPanel};
template <class R>
concept PanelRecord = requires {
    { R::panel } -> std::convertible_to<PANEL_ID>;
};

// Whether record R may open the screen of `id`: its own panel or one of its copies.
template <PanelRecord R>
constexpr bool RecordOpens(PANEL_ID id) {
    if (R::panel == id) return true;
    if constexpr (requires { R::copies; })
        for (PANEL_ID copy : R::copies)
            if (copy == id) return true;
    return false;
}

// What a panel is opened with: a small record in a light header of ui/panels/args/, one a record
// and named after it (`struct HeroJinJieArgs { ... };` in HeroJinJieArgs.h). It sits below every
// layer, so that a record stays put when a lower feature starts opening its screen; its fields
// are plain values, or types it only declares. A caller includes the record's header only, never
// the panel's class, and the panel reads the record typed (BasePanel::ReadRecord).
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
