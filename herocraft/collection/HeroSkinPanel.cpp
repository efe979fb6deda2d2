#include "herocraft/collection/HeroSkinPanel.h"

#include <cmath>
#include <limits>

#include "core/EventCenter.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "hero/model/HeroVo.h"
#include "herocraft/collection/CollectionData.h"
#include "herocraft/collection/HeroSkinBar.h"
#include "herocraft/collection/HeroSkinCell.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/PanelArgs.h"

void HeroSkinPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("scroller", scroller);
    v.Field("BarsGroup", BarsGroup);
    v.Field("selectGroup", selectGroup);
}

void HeroSkinPanel::Start() {
    started_ = true;
    if (EventCenter* bus = EventCenter::instance) {
        bus->AddListener(Opcodes::RESPONSE_HERO_PIFU, CallBackFunctionWithObject(this, &HeroSkinPanel::Show));
        bus->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroSkinPanel::Show));
    }
    if (EndlessScrollView* s = scroller.Get())
        s->SetSpringOnFinished(CallBackFunctionWithObject(this, &HeroSkinPanel::SpringOnFinished));
}

void HeroSkinPanel::OnDestroyed() {
    if (started_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_HERO_PIFU, CallBackFunctionWithObject(this, &HeroSkinPanel::Show));
        EventCenter::instance->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &HeroSkinPanel::Show));
    }
    BasePanel::OnDestroyed();
}

void HeroSkinPanel::OnRecord(const HeroSkinArgs& record) {
    if (record.hero) Create(record.hero);
}

void HeroSkinPanel::Create(std::shared_ptr<HeroVo> hero) {
    heroVo = std::move(hero);
    Show(EventParam{});
}

std::vector<HeroSkinEntry> HeroSkinPanel::Entries() const {
    std::vector<HeroSkinEntry> out;
    if (!heroVo) return out;
    out.push_back({0, heroVo});
    const StaticDataPool* t = CollectionData::Tables();
    if (t && t->staticPiFuPool)
        for (const StaticPiFuVo* row : t->staticPiFuPool->GetStaticDataVoArr(heroVo->templateId))
            out.push_back({row->pifuId, heroVo});
    return out;
}

void HeroSkinPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        const std::vector<HeroSkinEntry> entries = Entries();
        if (EndlessScrollView* s = scroller.Get()) {
            const plat::UIPanel* clip = s->panel.Get();
            const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
            s->Remove();
            for (const HeroSkinEntry& e : entries) s->AddChild(kCellPath, e);
            s->Init();
            s->MoveToOffset(offset);
        }
        bars.clear();
        plat::GameObject* holder = BarsGroup.Get();
        if (holder) {
            Tools::ClearTransFormChild(holder);
            if (auto* w = holder->GetComponent<plat::Widget>()) w->SetWidth(kBarWidth * int(entries.size()));
        }
        std::vector<SelectBtn*> buttons;
        const float n = float(entries.size());
        for (size_t i = 0; holder && i < entries.size(); ++i) {
            const float x = float(kBarWidth) * float(i) - (n - 1) * float(kBarWidth) * 0.5f;
            plat::GameObject* go = Tools::CreateSceneObject(kBarPath, holder, {x, 0, 0}, {1, 1, 1});
            HeroSkinBar* bar = go ? go->GetComponent<HeroSkinBar>() : nullptr;
            if (!bar) continue;
            bar->SetIndex(int(i));
            bar->Create(entries[i]);
            bars.emplace_back(bar);
            buttons.push_back(bar);
        }
        if (SelectGroup* g = selectGroup.Get()) {
            g->selects.clear();
            g->ExitStart(buttons);
            g->callBack = CallBackFunctionWithInt(this, &HeroSkinPanel::CallBackClickCircle);
            g->SetIndex(nowSelectIndex);
        }
    });
}

void HeroSkinPanel::CallBackClickCircle(int index) {
    Dispatch("CallBackClickCircle", [&] {
        nowSelectIndex = index;
        if (EndlessScrollView* s = scroller.Get()) s->SpringToIndex(index, 0.3f);
    }, plat::ScriptArg(index));
}

void HeroSkinPanel::SpringOnFinished(const EventParam&) {
    Dispatch("SpringOnFinished", [&] {
        EndlessScrollView* s = scroller.Get();
        if (!s) return;
        plat::GameObject* root = gameObject();
        while (root->parent()) root = root->parent();
        int nearest = -1;
        float best = std::numeric_limits<float>::max();
        for (const auto& ref : s->bars) {
            const EndlessScrollerBar* bar = ref.Get();
            if (!bar || !bar->gameObject()->activeInHierarchy()) continue;
            const plat::Vec3 p = root->InverseTransformPoint(bar->gameObject()->WorldPosition());
            const float d = std::sqrt(p.x * p.x + p.y * p.y);
            if (d < best) best = d, nearest = bar->index;
        }
        if (nearest >= 0)
            if (SelectGroup* g = selectGroup.Get()) g->SetIndex(nearest);
    });
}
