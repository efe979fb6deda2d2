/*
 * Sends a visit request and waits on the event bus for its outcome. Visit records the arrival
 * count and owner, then adds two listeners. OnHome opens the home screen once the count has moved,
 * OnResult gives up on a refusal, and both end through Stop. The state is static, so one wait
 * exists at a time.
 */
#include "home/panels/JiaYuanVisit.h"

#include <algorithm>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/JiaYuanPanel.h"
#include "platform/runtime/GameObject.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

bool JiaYuanVisit::waiting_ = false;
uint64_t JiaYuanVisit::arrivals_ = 0;
uint64_t JiaYuanVisit::waitArrivals_ = 0;
plat::Ref<plat::GameObject> JiaYuanVisit::owner_;

namespace {
constexpr int kStreetResult = 26;
constexpr int kNoSuchHome = 4;
// Free-function callbacks compare equal to themselves, so adding twice keeps one listener.
const CallBackFunctionWithObject& HomeListener() {
    static const CallBackFunctionWithObject cb(&JiaYuanVisit::OnHome);
    return cb;
}
const CallBackFunctionWithObject& ResultListener() {
    static const CallBackFunctionWithObject cb(&JiaYuanVisit::OnResult);
    return cb;
}
} // namespace

void JiaYuanVisit::Visit(const std::string& cwName, const plat::Ref<plat::GameObject>& owner) {
    JiaYuanPacket pkt(JiaYuanPacket::VISIT);
    pkt.cwName = cwName;
    pkt.Send();
    // Marks where this wait begins. With the count at 5, an event that finds 5 is not the visited
    // home, while 6 is.
    waitArrivals_ = arrivals_;
    owner_ = owner;
    // A second visit during a wait takes over the count and the owner, and the listeners already
    // added serve it.
    if (waiting_) return;
    waiting_ = true;
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(JiaYuanModel::kPd, HomeListener());
        bus->AddListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, ResultListener());
    }
}

void JiaYuanVisit::Stop() {
    waiting_ = false;
    owner_ = {};
    if (EventCenter* bus = EventCenter::instance) {
        bus->RemoveListener(JiaYuanModel::kPd, HomeListener());
        bus->RemoveListener(Opcodes::RESPONSE_SUCCESS_PACKAGE, ResultListener());
    }
}

// A closed owner may still stand: until the end of the frame, or through its leaving
// animation. An answer then is too late all the same.
bool JiaYuanVisit::OwnerGone() {
    // Tells an owner that was never given from one that has been destroyed: only the second ends
    // the wait.
    if (owner_.Untyped().IsNull()) return false;
    const plat::GameObject* go = owner_.Get();
    if (!go || go->IsDestroying()) return true;
    const UIManager* ui = UIManager::instance;
    return ui && std::find(ui->goList.begin(), ui->goList.end(), owner_) == ui->goList.end();
}

void JiaYuanVisit::Reset() {
    Stop();
    waitArrivals_ = arrivals_;
}

void JiaYuanVisit::OnHome(const EventParam&) {
    if (!waiting_) return;
    if (OwnerGone()) return Stop();
    if (arrivals_ == waitArrivals_) return;
    // Ends the wait before the screen opens, so events raised while it opens find nothing pending.
    Stop();
    plat::GameObject* go = ScreenKit::Open(PANEL_ID::JiaYuanPanel1);
    if (auto* home = go ? go->GetComponent<JiaYuanPanel>() : nullptr) home->Create(1);
}

void JiaYuanVisit::OnResult(const EventParam&) {
    if (OwnerGone()) return Stop();
    const DataPool* pool = DataPool::instance;
    // Other results share this event, so both the type and the first parameter must match.
    if (!pool || pool->tipData.successType != kStreetResult || pool->tipData.param1 != kNoSuchHome) return;
    Stop();
}

