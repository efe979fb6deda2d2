#include "squad/task/ZuDuiTaskPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Runtime.h"
#include "platform/widgets/UIPanel.h"
#include "squad/model/ZuDuiModel.h"
#include "squad/model/ZuDuiTaskPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/panels/ZuDuiBOSSInfoPanel.h"
#include "squad/task/ZuDuiTaskState.h"
#include "squad/task/ZuDuiTaskTaskTempData.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiBossPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "core/DataPool.h"

void ZuDuiTaskPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsHero", tsHero);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
    v.Field("btnXuanZe", btnXuanZe);
    v.Field("btnPaiQian", btnPaiQian);
    v.Field("btnLingQu", btnLingQu);
    v.Field("redPoint", redPoint);
    v.Field("txtMapName", txtMapName);
    v.Field("txtProgress", txtProgress);
    v.Field("txtName", txtName);
    v.Field("txtTeamDamage", txtTeamDamage);
    v.Field("imgProgress", imgProgress);
    v.Field("scrollView", scrollView);
}

void ZuDuiTaskPanel::Start() {
    BasePanel::Start();
    const ZuDuiModel* m = ZuDuiModel::Current();
    lastHp = m ? m->hp : 0;
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    EndlessScrollView* list = scrollView.Get();
    if (top && btm && list) {
        auto y = [](plat::GameObject* go) {
            return go->localPosition().y + (go->parent() ? go->parent()->localPosition().y : 0.0f);
        };
        const float height = y(top) - y(btm);
        if (auto* clip = list->gameObject()->GetComponent<plat::UIPanel>()) clip->SetBaseClipRegion({0, 0, 720, height});
        list->gameObject()->SetLocalPosition({0, height * 0.5f + btm->localPosition().y, 0});
        list->Resize();
    }
    lastMapId = m ? m->mapId : 0;
    listeners_.Add(ZuDuiModel::kTaskPd, RefCallback(this, &ZuDuiTaskPanel::ShowView));
    ZuDuiTaskTaskTempData::Create();
    for (auto* b : {&btnXuanZe, &btnPaiQian, &btnLingQu}) BindClick(b->Get(), "BoxBtnClcik", &ZuDuiTaskPanel::BoxBtnClcik);
    ShowView();
}

void ZuDuiTaskPanel::OnDestroyed() {
    ZuDuiTaskTaskTempData::ClearZuDuiTaskData();
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

int ZuDuiTaskPanel::SortTask(const ZuDuiTaskVo& vo0, const ZuDuiTaskVo& vo1, int64_t now) {
    const int k0 = ZuDuiTaskState::Key(vo0, now), k1 = ZuDuiTaskState::Key(vo1, now);
    return k0 > k1 ? -1 : k0 < k1 ? 1 : 0;
}

void ZuDuiTaskPanel::ShowView(const EventParam&) {
    ZuDuiModel* m = ZuDuiModel::Current();
    if (!m) return;
    if (m->mapId != lastMapId) ScreenKit::Close(PANEL_ID::ZuDuiTaskPanel);
    EndlessScrollView* list = scrollView.Get();
    // Where the list was scrolled to, so that a redraw of a long list keeps the player's place.
    plat::Vec2 offset{};
    if (auto* clip = list ? list->gameObject()->GetComponent<plat::UIPanel>() : nullptr) offset = clip->clipOffset();
    if (list) list->Remove();
    // One clock reading for the whole sort: keys that moved mid-sort would make it inconsistent.
    const int64_t now = DataPool::ServerNow();
    std::sort(m->cells.begin(), m->cells.end(), [now](const ZuDuiTaskVo& a, const ZuDuiTaskVo& b) { return SortTask(a, b, now) < 0; });
    if (list) {
        for (const ZuDuiTaskVo& t : m->cells) list->AddChild(kBar, t);
        if (m->cells.size() > 4) list->MoveToOffset(offset);
        else list->Init();
    }
    ScreenKit::Text(txtMapName, ZuDuiBOSSInfoPanel::GetMapName(m->mapId % 32));
    bossVo = ZuDuiBOSSInfoPanel::BossRow(m->mapId);
    const int32_t full = bossVo ? bossVo->hp : 0;
    ScreenKit::Text(txtProgress, std::to_string(m->hp) + "/" + std::to_string(full));
    // A row of no hit points draws an empty bar rather than divide by 0.
    if (plat::UISprite* bar = imgProgress.Get()) bar->SetFillAmount(full > 0 ? float(m->hp) / float(full) : 0.0f);
    const int32_t figure = bossVo ? bossVo->templateId : 0;
    if (heroView_.Get() && heroViewTemplate_ != figure) {
        heroView_.Get()->Destroy();
        heroView_ = {};
    }
    if (!heroView_.Get() && figure != 0) {
        plat::GameObject* go = Tools::CreateSceneObject(ZuDuiBOSSInfoPanel::kFigure, tsHero.Get(), {0, 0, 0}, {1, 1, 1});
        if (auto* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(figure, -1, 0);
            view->ChangeRanderQ(20);
            heroView_ = plat::Ref<SpineHeroView>(view);
            heroViewTemplate_ = figure;
        }
    }
    const StaticHeroVo* boss = SquadUi::HeroRow(figure);
    ScreenKit::Text(txtName, "BOSS:  " + (boss ? boss->heroName : std::string()));
    // Measured against the hit points at opening, so every redraw after a loss strikes again;
    // one strike at a time stands over the boss.
    if (m->hp < lastHp && tsHero.Get()) {
        if (plat::GameObject* old = hitEft_.Get()) old->runtime()->Destroy(old);
        hitEft_ = Tools::CreateSceneObject(kHitEft, tsHero.Get(), {0, 71, 0}, {1, 1, 1});
    }
    int32_t own = 0;
    for (const ZuDuiRoleVo& r : m->junTuanInfoVo.roles)
        if (r.name == ScreenKit::RoleName()) {
            own = std::min(r.roleDamage, kDamageCap);
            break;
        }
    ScreenKit::Text(txtTeamDamage, std::to_string(own) + "/" + std::to_string(kDamageCap));
    bool dot = false;
    for (const ZuDuiTaskVo& t : m->cells) dot = dot || ZuDuiTaskState::Finished(t, now);
    ScreenKit::Show(redPoint, dot);
}

void ZuDuiTaskPanel::BoxBtnClcik(plat::GameObject* btn) {
    ZuDuiModel* m = ZuDuiModel::Current();
    ZuDuiTaskTaskTempData* temp = ZuDuiTaskTaskTempData::instance.get();
    if (!btn || !m || !temp) return;
    if (btn == btnXuanZe.Get()) {
        temp->ToolCreateAllWaitHero();
        if (!temp->ZuDuiTaskList.empty() && EventCenter::instance) EventCenter::instance->CallEvent(ZuDuiModel::kTaskPd, EventParam());
    } else if (btn == btnPaiQian.Get()) {
        for (size_t i = 0; i < temp->ZuDuiTaskList.size(); ++i) {
            ZuDuiTaskPacket pkt;
            pkt.operate = ZuDuiTaskPacket::START_TASK;
            pkt.taskId = temp->ZuDuiTaskList[i];
            pkt.heros.assign(temp->ZuDuiTaskHeroList[i].begin(), temp->ZuDuiTaskHeroList[i].end());
            ScreenKit::Send(pkt);
        }
        ScreenKit::Tip(temp->ZuDuiTaskList.empty() ? "没有准备好的伙伴！" : "开始派遣！");
        temp->ClearList();
    } else if (btn == btnLingQu.Get()) {
        const int64_t now = DataPool::ServerNow();
        int sent = 0;
        for (const ZuDuiTaskVo& t : m->cells) {
            if (!ZuDuiTaskState::Finished(t, now)) continue;
            ZuDuiTaskPacket pkt;
            pkt.operate = ZuDuiTaskPacket::GET_REWARD;
            pkt.taskId = t.taskId;
            ScreenKit::Send(pkt);
            ++sent;
        }
        ScreenKit::Tip(sent > 0 ? "一键获取" : "没有可领取的奖励");
    }
}
