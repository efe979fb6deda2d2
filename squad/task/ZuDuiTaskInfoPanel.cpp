#include "squad/task/ZuDuiTaskInfoPanel.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "hero/model/HeroVo.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "squad/model/ZuDuiTaskPacket.h"
#include "squad/panels/SquadUi.h"
#include "ui/widgets/ScreenKit.h"
#include "squad/task/ZuDuiTaskState.h"
#include "squad/task/ZuDuiTaskTaskTempData.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticZuDuiTaskPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/rewards/DropItem.h"
#include "ui/text/AITool.h"

namespace {
const char* TypeSprite(int32_t type) {
    switch (type) {
    case 0: return "quan";
    case 1: return "maoxianxiaodui (28)";
    case 2: return "maoxianxiaodui (27)";
    case 3: return "maoxianxiaodui (29)";
    default: return nullptr;
    }
}
std::string Plus(int64_t n, const std::string& tail = "") { return "+" + std::to_string(n) + tail; }
} // namespace

void ZuDuiTaskInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtName", txtName);
    v.Field("dropItem", dropItem);
    v.Field("needTypes", needTypes);
    v.Field("txtAdd", txtAdd);
    v.Field("heros", heros);
    v.Field("txtMyDamage", txtMyDamage);
    v.Field("txtMyDamage0", txtMyDamage0);
    v.Field("txtMyDamage1", txtMyDamage1);
    v.Field("txtAllDamage", txtAllDamage);
    v.Field("txtTeamDamage", txtTeamDamage);
    v.Field("btnYiJian", btnYiJian);
    v.Field("btnPaiQuan", btnPaiQuan);
    v.Field("btnRule", btnRule);
    v.Field("scroller", scroller);
}

void ZuDuiTaskInfoPanel::Create(int32_t id) {
    const ZuDuiModel* m = ZuDuiModel::Current();
    if (const ZuDuiTaskVo* t = m ? m->GetTask(id) : nullptr) taskVo = *t;
    taskVo.taskId = id;
    waiting_ = ZuDuiTaskState::Waiting(taskVo);
    staticTaskVo = ZuDuiTaskState::Row(id);
    if (DropItem* d = dropItem.Get(); d && staticTaskVo && !staticTaskVo->drop.empty()) d->Create(staticTaskVo->drop, false);
}

void ZuDuiTaskInfoPanel::Start() {
    BasePanel::Start();
    for (auto& ref : heros)
        if (HeroIcon* icon = ref.Get()) BindClick(icon->gameObject(), "BtnClick", &ZuDuiTaskInfoPanel::BtnClick);
    for (auto* b : {&btnRule, &btnYiJian, &btnPaiQuan}) BindClick(b->Get(), "BtnClick", &ZuDuiTaskInfoPanel::BtnClick);
    listeners_.Add(ZuDuiModel::kTaskPd, RefCallback(this, &ZuDuiTaskInfoPanel::ShowView));
    // A stored choice comes back to the panel; while it is open its heroes count as free.
    if (ZuDuiTaskTaskTempData* temp = ZuDuiTaskTaskTempData::instance.get())
        if (const std::array<int32_t, 3>* choice = temp->Choice(taskVo.taskId)) {
            nowSelectHeros->clear();
            for (int32_t index : *choice)
                if (auto h = ZuDuiTaskState::GetHeroVo(index)) nowSelectHeros->push_back(h);
            temp->ToolClearOneSel(taskVo.taskId);
        }
    if (nowSelectHeros->size() < 3) nowSelectHeros->clear();
    ShowView();
}

void ZuDuiTaskInfoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (ZuDuiTaskTaskTempData* temp = ZuDuiTaskTaskTempData::instance.get()) {
        // A choice already sent to the server is not kept: dispatch-all would start it again.
        if (nowSelectHeros->size() == 3 && !started_) {
            for (const auto& h : *nowSelectHeros) temp->ToolClearOneHero(h->index);
            temp->ToolThreeHeroId(taskVo.taskId, (*nowSelectHeros)[0]->index, (*nowSelectHeros)[1]->index, (*nowSelectHeros)[2]->index);
        } else {
            temp->ToolClearOneSel(taskVo.taskId);
        }
    }
    if (EventCenter::instance) EventCenter::instance->CallEvent(ZuDuiModel::kTaskPd, EventParam());
    BasePanel::OnDestroyed();
}

int32_t ZuDuiTaskInfoPanel::HeroValue(const StaticZuDuiTaskVo* row, const std::vector<int32_t>& types, const StaticHeroVo* hero) {
    if (!row || !hero) return 0;
    int32_t v = ZuDuiTaskState::RarityBonus(*row, hero->color);
    if (std::find(types.begin(), types.end(), hero->type) != types.end()) v += row->typeDamage;
    return v;
}

int ZuDuiTaskInfoPanel::SortHero(const HeroVo& h1, const HeroVo& h2) const {
    const int32_t a = HeroValue(staticTaskVo, taskVo.heroTypes, SquadUi::HeroRow(h1.templateId));
    const int32_t b = HeroValue(staticTaskVo, taskVo.heroTypes, SquadUi::HeroRow(h2.templateId));
    return a > b ? -1 : a < b ? 1 : 0;
}

void ZuDuiTaskInfoPanel::SortCandidates(std::vector<std::shared_ptr<HeroVo>>& heroes, const StaticZuDuiTaskVo* row,
                                        const std::vector<int32_t>& types, const ZuDuiTaskState::HeroRows& rows) {
    // The same order as SortHero, each hero's row looked up once per rebuild, not per comparison.
    std::vector<std::pair<int32_t, std::shared_ptr<HeroVo>>> keyed;
    keyed.reserve(heroes.size());
    for (auto& h : heroes) {
        auto found = rows.find(h->templateId);
        keyed.emplace_back(HeroValue(row, types, found == rows.end() ? nullptr : found->second), std::move(h));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) heroes[i] = std::move(keyed[i].second);
}

size_t ZuDuiTaskInfoPanel::GridRows(size_t n) { return std::max<size_t>(5, (n + 4) / 5); }

void ZuDuiTaskInfoPanel::ShowView(const EventParam&) {
    ScreenKit::Text(txtName, staticTaskVo ? staticTaskVo->name : std::string());
    const ZuDuiTaskState::HeroRows rows = ZuDuiTaskState::IndexHeroRows();
    allHero = ZuDuiTaskState::Candidates(rows);
    SortCandidates(allHero, staticTaskVo, taskVo.heroTypes, rows);
    if (EndlessScrollView* s = scroller.Get()) {
        s->Remove();
        auto self = plat::ObjRef(this);
        auto click = [self, this](std::shared_ptr<HeroVo> h) {
            if (self) ClickHero(std::move(h));
        };
        const size_t rows = GridRows(allHero.size());
        for (size_t r = 0; r < rows; ++r) {
            Row row{std::vector<std::shared_ptr<HeroVo>>(5), click, nowSelectHeros};
            for (size_t j = 0; j < 5 && r * 5 + j < allHero.size(); ++j) row.heroes[j] = allHero[r * 5 + j];
            s->AddChild(kBar, row);
        }
        s->Init();
    }
    ShowHero();
}

void ZuDuiTaskInfoPanel::ShowHero() {
    const size_t types = std::min(needTypes.size(), taskVo.heroTypes.size());
    for (size_t i = 0; i < needTypes.size(); ++i)
        if (plat::UISprite* s = needTypes[i].Get()) s->gameObject()->SetActive(i < types);
    std::vector<bool> met(types, false);
    for (size_t i = 0; i < types; ++i) {
        if (i < txtAdd.size()) ScreenKit::Text(txtAdd[i], "+0 伤害");
        if (plat::UISprite* s = needTypes[i].Get()) {
            ScreenKit::Tint(s->gameObject(), false);
            if (const char* name = TypeSprite(taskVo.heroTypes[i])) s->SetSpriteName(name);
        }
    }
    // The first required type not met yet that the hero's type equals lights up.
    auto meet = [&](int32_t type) {
        for (size_t i = 0; i < types; ++i)
            if (!met[i] && taskVo.heroTypes[i] == type) {
                met[i] = true;
                if (plat::UISprite* s = needTypes[i].Get()) ScreenKit::Tint(s->gameObject(), true);
                return true;
            }
        return false;
    };
    const int32_t typeDamage = staticTaskVo ? staticTaskVo->typeDamage : 0;
    const int32_t damage = staticTaskVo ? staticTaskVo->damage : 0;
    if (waiting_) {
        for (auto& ref : heros)
            if (HeroIcon* icon = ref.Get()) icon->CreateHeroVo(nullptr);
        int32_t raritySum = 0, typeSum = 0;
        for (size_t j = 0; j < nowSelectHeros->size(); ++j) {
            const HeroVo& h = *(*nowSelectHeros)[j];
            if (HeroIcon* icon = j < heros.size() ? heros[j].Get() : nullptr) {
                icon->CreateHeroVo((*nowSelectHeros)[j]);
                icon->HideInfo();
            }
            const int32_t r = staticTaskVo ? ZuDuiTaskState::RarityBonus(*staticTaskVo, ZuDuiTaskState::HeroColor(h.templateId)) : 0;
            if (j < txtAdd.size()) ScreenKit::Text(txtAdd[j], Plus(r, " 伤害"));
            if (meet(ZuDuiTaskState::HeroType(h.templateId))) typeSum += typeDamage;
            raritySum += r;
        }
        ScreenKit::Text(txtAllDamage, Plus(typeSum));
        ScreenKit::Text(txtMyDamage, std::to_string(damage));
        ScreenKit::Text(txtMyDamage0, Plus(raritySum));
        ScreenKit::Text(txtMyDamage1, Plus(typeSum));
        ScreenKit::Text(txtTeamDamage, "30");
    } else {
        int32_t bonus = 0;
        for (size_t j = 0; j < heros.size(); ++j) {
            HeroIcon* icon = heros[j].Get();
            const bool has = j < taskVo.workHeroTemplateIds.size();
            if (!icon) continue;
            std::shared_ptr<SimpleHeroVo> vo;
            if (has) {
                vo = std::make_shared<SimpleHeroVo>();
                vo->templateId = taskVo.workHeroTemplateIds[j];
            }
            icon->CreateRankIcon(vo);
            icon->HideInfo();
        }
        for (size_t j = 0; j < taskVo.workHeroTemplateIds.size(); ++j) {
            const int32_t tpl = taskVo.workHeroTemplateIds[j];
            const int32_t r = staticTaskVo ? ZuDuiTaskState::RarityBonus(*staticTaskVo, ZuDuiTaskState::HeroColor(tpl)) : 0;
            if (j < txtAdd.size()) ScreenKit::Text(txtAdd[j], Plus(r, " 伤害"));
            bonus += r + (meet(ZuDuiTaskState::HeroType(tpl)) ? typeDamage : 0);
        }
        ScreenKit::Text(txtMyDamage, std::to_string(damage) + "(+" + std::to_string(bonus) + ")");
        const float share = float(staticTaskVo ? staticTaskVo->otherDamage : 0) / 100.0f;
        const int64_t a = int64_t(share * float(damage)), b = int64_t(share * float(bonus));
        ScreenKit::Text(txtTeamDamage, std::to_string(a) + "(+" + std::to_string(b) + ")");
    }
    AITool::SetImgGrey(btnPaiQuan.Get(), nowSelectHeros->size() < 3);
}

void ZuDuiTaskInfoPanel::ClickHero(std::shared_ptr<HeroVo> hero) {
    if (!hero || !waiting_) return;
    auto it = std::find(nowSelectHeros->begin(), nowSelectHeros->end(), hero);
    if (it != nowSelectHeros->end()) nowSelectHeros->erase(it);
    else if (nowSelectHeros->size() >= 3) return;
    else nowSelectHeros->push_back(hero);
    ShowHero();
}

void ZuDuiTaskInfoPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnRule.Get()) {
        ScreenKit::Open(PANEL_ID::ZuDuiTaskRulePanel);
        return;
    }
    if (btn == btnYiJian.Get()) {
        if (!waiting_) return ScreenKit::Tip("正在任务中");
        const ZuDuiTaskTaskTempData* temp = ZuDuiTaskTaskTempData::instance.get();
        nowSelectHeros->clear();
        std::vector<int32_t> needed = taskVo.heroTypes;
        auto held = [temp](const HeroVo& h) { return temp && temp->ToolFindIfHave(h.index); };
        for (const auto& h : allHero) {
            if (nowSelectHeros->size() == 3) break;
            if (held(*h)) continue;
            auto it = std::find(needed.begin(), needed.end(), ZuDuiTaskState::HeroType(h->templateId));
            if (it == needed.end()) continue;
            needed.erase(it);
            nowSelectHeros->push_back(h);
        }
        for (const auto& h : allHero) {
            if (nowSelectHeros->size() == 3) break;
            if (!held(*h) && std::find(nowSelectHeros->begin(), nowSelectHeros->end(), h) == nowSelectHeros->end())
                nowSelectHeros->push_back(h);
        }
        ShowHero();
        if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ZuDuiHeroSelect, EventParam());
        return;
    }
    if (btn == btnPaiQuan.Get()) {
        if (!waiting_) return ScreenKit::Tip("正在任务中");
        if (nowSelectHeros->size() < 3) return ScreenKit::Tip("必须派遣三个伙伴才能开始任务");
        ZuDuiTaskPacket pkt;
        pkt.operate = ZuDuiTaskPacket::START_TASK;
        pkt.taskId = taskVo.taskId;
        for (const auto& h : *nowSelectHeros) pkt.heros.push_back(h->index);
        ScreenKit::Send(pkt);
        started_ = true;
        ScreenKit::Tip("开始任务！");
        ScreenKit::Close(PANEL_ID::ZuDuiTaskInfoPanel);
        return;
    }
    for (size_t j = 0; j < heros.size(); ++j)
        if (HeroIcon* icon = heros[j].Get(); icon && icon->gameObject() == btn) {
            if (j < nowSelectHeros->size()) ClickHero((*nowSelectHeros)[j]);
            if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::ZuDuiHeroSelect, EventParam());
            return;
        }
}
