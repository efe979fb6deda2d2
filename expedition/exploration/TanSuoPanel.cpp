/*
 * Runs the exploration screen: it draws the squad bars, keeps the two buttons' grey state and
 * sends starts and collections. ShowView runs once at Start and again on every squad message, and
 * opens the result panel when a reward is waiting. Collect-all is a chain across messages:
 * CollectNext sends one squad, the answer brings up the result panel, and its closing reaches
 * OnPnClose, which sends the next. Update watches the clock, because a squad becomes collectable
 * without any message.
 */
#include "expedition/exploration/TanSuoPanel.h"

#include <algorithm>
#include <memory>

#include "core/DataPool.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "expedition/exploration/TanSuoBar.h"
#include "expedition/exploration/TanSuoChoice.h"
#include "expedition/exploration/TanSuoModel.h"
#include "expedition/exploration/TanSuoPacket.h"
#include "hero/model/HeroModel.h"
#include "hero/model/SortTool.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Log.h"
#include "ui/panels/PanelLoader.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {

constexpr int64_t kCollectableMs = 60000;

// The limit itself is excluded: a squad away exactly 60000 ms is not collectable yet, at 60001 ms
// it is.
bool Collectable(const TanSuoVo& vo, int64_t now) { return vo.Away() && now - vo.startTime > kCollectableMs; }

} // namespace

void TanSuoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnYiJianTanSuo", btnYiJianTanSuo);
    v.Field("btnYiJianShouHuo", btnYiJianShouHuo);
    v.Field("barParent", barParent);
}

void TanSuoPanel::Start() {
    BasePanel::Start();
    listeners_.Add(TanSuoModel::kPd, RefCallback(this, &TanSuoPanel::ShowView));
    listeners_.Add(GameEventTypeDefine::PnClose, RefCallback(this, &TanSuoPanel::OnPnClose));
    listeners_.Add(Opcodes::RESPONSE_HERO_REMOVE, RefCallback(this, &TanSuoPanel::OnHeroRemoved));
    for (auto* b : {&btnYiJianTanSuo, &btnYiJianShouHuo}) BindClick(b->Get(), "BtnClick", &TanSuoPanel::BtnClick);
    ShowView();
}

TanSuoBar* TanSuoPanel::Bar(int32_t groupId) const {
    // Null until ShowView has built that bar, so callers have to check the result.
    return groupId >= 1 && size_t(groupId) <= bars.size() ? bars[size_t(groupId - 1)].Get() : nullptr;
}

void TanSuoPanel::ShowView(const EventParam&) {
    TanSuoModel* m = TanSuoModel::Current();
    UIDataModel* ui = DataPool::instance ? DataPool::instance->uiData.get() : nullptr;
    if (!m || !ui) return;
    // The choice lists are filled from the server's squads once per UI state. The flag lives there
    // and not in the panel, so reopening the screen neither adds the same heroes twice nor undoes
    // the player's picks.
    if (!ui->tansuoInit) {
        const HeroModel* heroes = DataPool::instance->heroModel.get();
        for (int32_t k = 1; k <= 3; ++k) {
            const TanSuoVo* vo = m->GetVo(k);
            std::vector<HeroVo*>* list = TanSuoChoice::List(k);
            if (!vo || !list || !heroes) continue;
            for (int32_t index : vo->heroIndexs)
                if (HeroVo* h = heroes->GetHero(index).get(); h && list->size() < size_t(TanSuoChoice::kSlots))
                    list->push_back(h);
        }
        ui->tansuoInit = true;
    }
    TanSuoChoice::Clean();
    // Bars belong to squad ids, not to message order; a squad that arrives later gets its bar
    // then.
    if (bars.size() < 3) bars.resize(3);
    for (int32_t k = 1; k <= 3; ++k) {
        if (bars[size_t(k - 1)].Get() || !m->GetVo(k) || !barParent.Get()) continue;
        plat::GameObject* go = PanelLoader::Instantiate(kBar, barParent.Get());
        TanSuoBar* bar = go ? go->GetComponent<TanSuoBar>() : nullptr;
        if (!bar) {
            plat::Log::Error("TanSuoPanel: no squad bar template " + std::string(kBar));
            // All bars share one template, so if it fails for one squad, trying the others would
            // fail as well.
            break;
        }
        go->SetName("TanSuoBar" + std::to_string(k)); // three of one template: paths tell them apart
        // Bars stack downwards by squad id: squad 1 at y 0, squad 2 at -238, squad 3 at -476.
        go->SetLocalPosition({0, -kBarStep * float(k - 1), 0});
        bars[size_t(k - 1)] = plat::Ref<TanSuoBar>(bar);
        bar->Create(k);
    }
    firstInit = false;
    // The result panel empties the reward when it starts, so a later ShowView does not open it
    // again for the same collection.
    if (!m->reward.empty()) ScreenKit::Open(PANEL_ID::TanSuoResultPanel);
    // Grey when no squad is at home, which is also the outcome while the model has no squads.
    blTanSuoGrey = std::none_of(m->cells.begin(), m->cells.end(), [](const TanSuoVo& v) { return !v.Away(); });
    AITool::SetImgGrey(btnYiJianTanSuo.Get(), blTanSuoGrey);
    // Forces the Update call below to draw the collect button even if its state has not changed.
    shouHuoDrawn_ = false;
    Update();
}

void TanSuoPanel::Update() {
    const TanSuoModel* m = TanSuoModel::Current();
    if (!m) return;
    const int64_t now = DataPool::ServerNow();
    const bool none = std::none_of(m->cells.begin(), m->cells.end(), [now](const TanSuoVo& v) { return Collectable(v, now); });
    // Update runs every frame, so the button is touched just when its state flips or a redraw was
    // asked for.
    if (shouHuoDrawn_ && none == blShouHuoGrey) return;
    shouHuoDrawn_ = true;
    blShouHuoGrey = none;
    AITool::SetImgGrey(btnYiJianShouHuo.Get(), none);
}

void TanSuoPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    if (go->name() == "btnYiJianTanSuo")
        StartAll();
    else if (go->name() == "btnYiJianShouHuo")
        CollectAll();
}

void TanSuoPanel::StartAll() {
    if (blTanSuoGrey) {
        ScreenKit::Tip("所有队伍都在探索中");
        return;
    }
    TanSuoChoice::Clean();
    std::vector<HeroVo*> candidates = TanSuoChoice::Free(false, true);
    // Heroes the comparison finds equal keep their order from the hero model, so the same roster
    // fills the squads the same way each time.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const HeroVo* a, const HeroVo* b) { return SortTool::SortHeroByZhanLi(*a, *b) < 0; });
    // Shared by all squads, so no candidate is used twice. With eight candidates and two empty
    // squads ready to start, the first takes six and the second the remaining two.
    size_t next = 0;
    for (int32_t k = 1; k <= 3; ++k) {
        TanSuoBar* bar = Bar(k);
        std::vector<HeroVo*>* list = TanSuoChoice::List(k);
        if (!bar || !list || !bar->CanStart()) continue;
        while (list->size() < size_t(TanSuoChoice::kSlots) && next < candidates.size()) list->push_back(candidates[next++]);
        // Sent even with no hero: the server answers as it always has.
        TanSuoPacket pkt;
        pkt.id = k;
        pkt.operate = TanSuoPacket::START;
        pkt.heroIndexs = TanSuoChoice::Indexes(*list);
        ScreenKit::Send(pkt);
    }
}

void TanSuoPanel::CollectAll() {
    if (blShouHuoGrey) {
        ScreenKit::Tip("当前无可收获队伍");
        return;
    }
    // Stays true while a chain is running; it turns false when CollectNext finds nothing more to
    // send.
    blShouHuoing = CollectNext();
}

bool TanSuoPanel::CollectNext() {
    TanSuoModel* m = TanSuoModel::Current();
    if (!m) return false;
    const int64_t now = DataPool::ServerNow();
    // The search begins at squad 1 on every call. A collected squad drops out through its updated
    // record, which is why the next call waits for the result panel to close.
    for (int32_t k = 1; k <= 3; ++k) {
        const TanSuoVo* vo = m->GetVo(k);
        if (!vo || !Collectable(*vo, now)) continue;
        TanSuoPacket pkt;
        pkt.id = k;
        pkt.operate = TanSuoPacket::END;
        ScreenKit::Send(pkt);
        // Remembered for the result panel's time away, since the answer may replace this squad's
        // record and its start time.
        m->lastTanSuoTime = vo->startTime;
        return true;
    }
    return false;
}

void TanSuoPanel::OnPnClose(const EventParam& p) {
    const int* id = std::any_cast<int>(&p);
    // The same event reports other panels closing, and a result opened outside collect-all must
    // not start sending the other squads.
    if (!id || *id != ToInt(PANEL_ID::TanSuoResultPanel) || !blShouHuoing) return;
    blShouHuoing = CollectNext();
}

void TanSuoPanel::OnHeroRemoved(const EventParam&) {
    // The lists are cleaned before the bars redraw, because a removed hero leaves a dangling
    // pointer in them.
    TanSuoChoice::Clean();
    for (const auto& b : bars)
        if (TanSuoBar* bar = b.Get()) bar->Show();
}
