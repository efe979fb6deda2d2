/*
 * Holds success tips back until the player's own home message arrives. Await stores a Wait in one
 * static list and registers a listener for it; Arrived takes it out, unsubscribes and tests the
 * condition; Reset drops whatever is still pending.
 */
#include "home/panels/JiaYuanAnswerTip.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "core/EventCenter.h"
#include "home/model/JiaYuanModel.h"
#include "home/panels/HomeUi.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/json/JsonGet.h"

namespace {
// Lives behind a unique_ptr so that its address stays fixed while the list grows; the listener
// captures that address and is keyed by it.
struct Wait {
    std::function<bool(const JiaYuanModel&)> done;
    std::string tip;
    CallBackFunctionWithObject listener;
    EventCenter* bus = nullptr;
};
std::vector<std::unique_ptr<Wait>>& Waits() {
    static std::vector<std::unique_ptr<Wait>> waits;
    return waits;
}

void Arrived(Wait* wait, const EventParam& param) {
    const auto* msg = std::any_cast<const nlohmann::json*>(&param);
    std::string roleId;
    if (!msg || !*msg || !plat::GetString(**msg, "roleId", roleId) || roleId != ScreenKit::RoleId()) return;
    auto& waits = Waits();
    for (auto it = waits.begin(); it != waits.end(); ++it) {
        if (it->get() != wait) continue;
        // Ownership moves to a local first, so erasing the slot does not free the condition and
        // tip still needed below.
        std::unique_ptr<Wait> mine = std::move(*it);
        waits.erase(it);
        if (mine->bus) mine->bus->RemoveListener(JiaYuanModel::kPd, mine->listener);
        const JiaYuanModel* own = JiaYuanModel::Own();
        if (own && mine->done && mine->done(*own)) ScreenKit::Tip(mine->tip);
        return;
    }
}
} // namespace

void JiaYuanAnswerTip::Await(std::function<bool(const JiaYuanModel&)> done, std::string tip) {
    EventCenter* bus = EventCenter::instance;
    if (!bus) return;
    auto wait = std::make_unique<Wait>();
    Wait* raw = wait.get();
    raw->done = std::move(done);
    raw->tip = std::move(tip);
    raw->bus = bus;
    raw->listener = CallBackFunctionWithObject::Keyed(raw, 0, [raw](const EventParam& p) { Arrived(raw, p); });
    bus->AddListener(JiaYuanModel::kPd, raw->listener);
    Waits().push_back(std::move(wait));
}

void JiaYuanAnswerTip::Reset() {
    // The stored bus is used only while it is still the current instance, since an older one may
    // be gone.
    for (auto& w : Waits())
        if (w->bus && w->bus == EventCenter::instance) w->bus->RemoveListener(JiaYuanModel::kPd, w->listener);
    Waits().clear();
}
