/*
 * Turns the model's streak news into a queue of texts and releases them singly over the event bus.
 * ShowDanMu fills the back of the queue when the model announces a batch, while Update takes from
 * the front when the game clock passes nextTime. The two meet only in the queue, so texts keep
 * their order of arrival.
 */
#include "pvp/campwar/danmu/ZhenYingZhanDanMuManager.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Runtime.h"
#include "pvp/campwar/model/ZhenYingModel.h"
#include "pvp/campwar/panels/ZhenYingZhanUi.h"

namespace {
double GameTime() {
    const plat::Runtime* rt = plat::Runtime::Current();
    return rt ? rt->clock().time : 0.0;
}
} // namespace

void ZhenYingZhanDanMuManager::Fields(plat::FieldVisitor& v) { v.Field("deltaTime", deltaTime); }

std::string ZhenYingZhanDanMuManager::GetLianShengDesc(int num) {
    switch (num) {
    case 3: return "，大杀特杀！";
    case 5: return "，主宰战场！";
    case 7: return "，无人能挡！";
    case 10: return "，如神一般！";
    case 12: return "，已经超神！";
    default: return "。";
    }
}

void ZhenYingZhanDanMuManager::Start() {
    nextTime = GameTime() + deltaTime;
    listeners_.Add(ZhenYingModel::kPdDanMu, RefCallback(this, &ZhenYingZhanDanMuManager::ShowDanMu));
}

void ZhenYingZhanDanMuManager::OnDestroyed() { listeners_.RemoveAll(); }

void ZhenYingZhanDanMuManager::ShowDanMu(const EventParam&) {
    const ZhenYingModel* m = ZhenYingZhanUi::Model();
    if (!m) return;
    // Announced news goes to the marquee (or nowhere while the board is open), never here.
    for (const auto& entry : m->danmuList)
        if (entry && !entry->zj) list.push_back(entry->LianShengText());
}

void ZhenYingZhanDanMuManager::Update() {
    const double now = GameTime();
    if (now <= nextTime) return;
    if (!list.empty()) {
        const std::string text = std::move(list.front());
        list.pop_front();
        if (EventCenter* bus = EventCenter::instance) bus->CallEvent(GameEventTypeDefine::ShowDanMu, EventParam(text));
    }
    // The wait restarts even when the queue was empty, so a new text waits for the next turn. With
    // deltaTime 1 that turn comes 0.5 to 1.5 seconds later.
    nextTime = now + deltaTime + plat::Random::Shared().Range(-0.5f, 0.5f);
}
