/*
 * Drives the free-pick view: a tab filters and sorts the hero table into two-cell rows, and the
 * chosen hero is shown with its figure, skills and details. Every choice, the automatic first one
 * included, goes through SelectHero, which stores the shared id, tells the owner through callback
 * and rebuilds the figure. ShowView must start each round, because it resets the selection and
 * lifts the lock that Choose sets. Choose then plays the confirmation in two steps, the second
 * scheduled on the TimeLine.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanComponent.h"

#include <algorithm>

#include "core/GameEventTypeDefine.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/view/SpineHeroView.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangDraftSteps.h"
#include "pvp/battlefield/events/ZhanChangSkillComponent.h"
#include "pvp/battlefield/kuangye/KuangYeZhanChangQuanXuanBar.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/widgets/SelectGroup.h"

using T = KuangYeZhanChangTraits;

namespace {
constexpr const char* kBar = "UI/KuangYeZhanChangPanel/KuangYeZhanChangChuShiPanel/KuangYeZhanChangQuanXuanBar";
} // namespace

bool KuangYeZhanChangQuanXuanComponent::CheckSelect(int tab, const StaticHeroVo& h) { return HeroZhongZu::InTab(tab, h); }

// Strict at both levels, as sorting requires: equal rows compare false both ways. For example tjg
// 1 with id 5 comes before tjg 0 with id 9, and among equal tjg id 9 comes before id 5.
bool KuangYeZhanChangQuanXuanComponent::SortHero(const StaticHeroVo* h1, const StaticHeroVo* h2) {
    if (h1->tjg != h2->tjg) return h1->tjg > h2->tjg;
    return h1->templeteId > h2->templeteId;
}

std::vector<const StaticHeroVo*> KuangYeZhanChangQuanXuanComponent::Candidates(const StaticHeroPool& pool, int tab,
                                                                                const std::unordered_set<int32_t>& held) {
    // The result points into pool.datapool, so it is valid only while the pool's rows stay in
    // place.
    std::vector<const StaticHeroVo*> out;
    for (const StaticHeroVo& row : pool.datapool)
        if (row.color >= 6 && CheckSelect(tab, row) && !held.count(row.templeteId)) out.push_back(&row);
    // Stable, so rows that share tjg and id keep the table's order.
    std::stable_sort(out.begin(), out.end(), &SortHero);
    return out;
}

void KuangYeZhanChangQuanXuanComponent::Fields(plat::FieldVisitor& v) {
    v.Field("selectGroup", selectGroup);
    v.Field("scrollView", scrollView);
    v.Field("skill", skill);
    v.Field("tsEftTarget", tsEftTarget);
    v.Field("imgType", imgType);
    v.Field("imgZhongZu", imgZhongZu);
    v.Field("txtDuty", txtDuty);
    v.Field("txtName", txtName);
    v.Field("tsHeroView", tsHeroView);
    v.Field("tsEffect", tsEffect);
    v.Field("tweenScale", tweenScale);
}

void KuangYeZhanChangQuanXuanComponent::Start() { Hook(); }

// Before any cell exists: the bus calls listeners in the order they were added, and the cells
// compare their rows with the id this listener stores.
void KuangYeZhanChangQuanXuanComponent::Hook() {
    if (hooked_) return;
    hooked_ = true;
    plat::Ref<KuangYeZhanChangQuanXuanComponent> self(this);
    // Either icon may be unset; the null entry is then skipped.
    for (plat::GameObject* icon : {imgType ? imgType->gameObject() : nullptr, imgZhongZu ? imgZhongZu->gameObject() : nullptr})
        if (icon)
            BindTap(this, icon, "BtnClick", &KuangYeZhanChangQuanXuanComponent::BtnClick);
    // The callback holds a Ref rather than a bare pointer, so a tab change arriving after this
    // component is gone does nothing.
    if (SelectGroup* g = selectGroup.Get())
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int i) {
            if (auto* c = self.Get()) c->OnSelect(i);
        });
    listeners_.Add(GameEventTypeDefine::KuangYeZhanChangQuanXuanCellSelect,
                   RefCallback(this, &KuangYeZhanChangQuanXuanComponent::OnSelectHero));
}

void KuangYeZhanChangQuanXuanComponent::OnDestroyed() {
    listeners_.RemoveAll();
    plat::Component::OnDestroyed();
}

// Order matters here: the lock is lifted first because SelectHero returns at once while it is set,
// and the id is cleared before the list is built so that ShowList can choose a new default.
void KuangYeZhanChangQuanXuanComponent::ShowView() {
    Hook();
    playingAnim = false;
    if (plat::TweenScale* tw = tweenScale.Get()) tw->ResetToBeginning();
    // The id is static and may still hold the choice of an earlier panel.
    nowSelectTemplateId = -1;
    nowSelectZhongZu = 1;
    if (SelectGroup* g = selectGroup.Get()) g->SetIndex(1);
    OnSelect(1);
    // By now ShowList has stored the first candidate's id. With no candidates it is still -1, and
    // SelectHero takes its empty branch.
    SelectHero(nowSelectTemplateId);
}

void KuangYeZhanChangQuanXuanComponent::OnSelect(int index) {
    nowSelectZhongZu = index;
    ShowList();
}

void KuangYeZhanChangQuanXuanComponent::ShowList() {
    const T::Model* m = T::GetModel();
    // Held heroes are gathered anew on each call, so a hero that joined the run since the last
    // listing drops out.
    std::unordered_set<int32_t> held;
    if (m)
        for (const auto& h : m->heros)
            if (h) held.insert(h->templateId);
    const StaticHeroPool* pool = T::HeroPool();
    const std::vector<const StaticHeroVo*> list = pool ? Candidates(*pool, nowSelectZhongZu, held) : std::vector<const StaticHeroVo*>{};
    // Only fills an empty selection, and does so before the rows are added so that new cells can
    // mark it. Changing tabs keeps the current hero, even when the new tab doesn't list it.
    if (nowSelectTemplateId == -1 && !list.empty()) nowSelectTemplateId = list.front()->templeteId;
    EndlessScrollView* view = scrollView.Get();
    if (!view) return;
    view->Remove();
    // Five candidates give three rows: 0 and 1, 2 and 3, then 4 with null.
    for (size_t i = 0; i < list.size(); i += 2)
        view->AddChild(kBar, KuangYeZhanChangQuanXuanBar::Row{list[i], i + 1 < list.size() ? list[i + 1] : nullptr});
    view->Init();
}

void KuangYeZhanChangQuanXuanComponent::OnSelectHero(const EventParam& obj) {
    // A payload of any type but int is ignored.
    const int* id = std::any_cast<int>(&obj);
    if (id) SelectHero(*id);
}

// Shows hero `id`, or the empty state when the id is -1 or has no row in the table.
void KuangYeZhanChangQuanXuanComponent::SelectHero(int id) {
    // After Choose the pick is fixed: the stored id stays as it was, so a late tap makes the cells
    // redraw the old mark.
    if (playingAnim) return;
    nowSelectTemplateId = id;
    // Called before the table lookup, so the owner also hears -1 when there is nothing to pick.
    if (callback) callback(id);
    // The previous figure goes first, on the empty path too, or figures would pile up under the
    // spot.
    if (plat::GameObject* spot = tsHeroView.Get()) Tools::ClearTransFormChild(spot);
    const StaticHeroPool* pool = T::HeroPool();
    const StaticHeroVo* row = pool && id != -1 ? pool->GetStaticDataVo(id) : nullptr;
    nowHero = row ? std::optional<StaticHeroVo>(*row) : std::nullopt;
    KuangYeZhanChangSkillComponent* block = skill.Get();
    if (block) block->gameObject()->SetActive(row != nullptr);
    if (!row) {
        plat::Log::Info("battlefield: the free pick has no hero to show");
        ScreenKit::Text(txtName, "");
        ScreenKit::Text(txtDuty, "");
        return;
    }
    plat::GameObject* go = tsHeroView ? Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHeroView.Get(), {0, 0, 0}, {1, 1, 1}) : nullptr;
    if (SpineHeroView* figure = go ? go->GetComponent<SpineHeroView>() : nullptr) {
        figure->Create(*row, nullptr);
        figure->ChangeRanderQ(5);
    }
    if (block) block->Create(*row);
    ZhanChangDraftSteps::ShowDetails(*row, txtName, txtDuty, imgType, imgZhongZu);
}

void KuangYeZhanChangQuanXuanComponent::BtnClick(plat::GameObject* btn) {
    // nowHero is empty when no row was found, so the icons then open nothing.
    if (btn && nowHero) ZhanChangDingWeiDescPanelT<T>::Open(*nowHero, btn->WorldPosition());
}

// Locks the selection and starts the confirmation; PlayChooseAnim2 follows after kChooseAnim2,
// 0.55. The lock stays until the next ShowView.
void KuangYeZhanChangQuanXuanComponent::Choose() {
    playingAnim = true;
    if (plat::TweenScale* tw = tweenScale.Get()) tw->PlayForward();
    plat::GameObject* self = gameObject();
    if (plat::GameObject* from = tsEffect.Get())
        Tools::CreateSceneObject("Effects/chuanqizhanchang/juese1", self, self->InverseTransformPoint(from->WorldPosition()), {1, 1, 1});
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &KuangYeZhanChangQuanXuanComponent::PlayChooseAnim2), kChooseAnim2, {}, self);
}

void KuangYeZhanChangQuanXuanComponent::PlayChooseAnim2(const EventParam&) {
    // The hero count is read when this step runs, not when Choose was called, so a model update in
    // between affects which target is used.
    const T::Model* m = T::GetModel();
    plat::GameObject* target = ZhanChangDraftSteps::EftTarget(tsEftTarget, m ? m->heros.size() : 0);
    plat::GameObject* from = tsHeroView.Get();
    // Without a landing target or a start point the spark is skipped; nothing else depends on it.
    if (!target || !from) return;
    plat::GameObject* self = gameObject();
    ZhanChangDraftSteps::FlySpark(self, self->InverseTransformPoint(from->WorldPosition()),
                                  self->InverseTransformPoint(target->WorldPosition()));
}
