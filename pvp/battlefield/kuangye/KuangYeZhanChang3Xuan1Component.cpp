/*
 * Drives one draft step, in which the player looks through the offered heroes and takes one.
 * ShowView rebuilds the offers from the run model and selects the first; each selection passes
 * through OnSelectHero, which updates nowHero, reports it through callback and starts a fade, and
 * the details are filled in only when the timer calls TheShowTweenPlay. Choose plays the
 * animations and sends nothing. tempSelect is shared by both halves: it is the slot the last fade
 * was started for and the slot the choice effects start from.
 */
#include "pvp/battlefield/kuangye/KuangYeZhanChang3Xuan1Component.h"

#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UISpriteAnimation.h"
#include "platform/widgets/UITexture.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangDraftSteps.h"
#include "pvp/battlefield/events/ZhanChangSkillComponent.h"
#include "pvp/battlefield/views/ZhanChangChaKanPanel.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/SelectGroup.h"

using T = KuangYeZhanChangTraits;

void KuangYeZhanChang3Xuan1Component::Fields(plat::FieldVisitor& v) {
    v.Field("bottomPoint", bottomPoint);
    v.Field("selectHero", selectHero);
    v.Field("tsHero", tsHero);
    v.Field("tsHeroParent", tsHeroParent);
    v.Field("skill", skill);
    v.Field("imgType", imgType);
    v.Field("imgZhongZu", imgZhongZu);
    v.Field("txtDuty", txtDuty);
    v.Field("txtName", txtName);
    v.Field("tsEftTarget", tsEftTarget);
    v.Field("tsShowAlpha", tsShowAlpha);
    v.Field("tsShowPos", tsShowPos);
    v.Field("aniSprits", aniSprits);
    v.Field("waitTime", waitTime);
    v.Field("waitFlyEftTime", waitFlyEftTime);
}

void KuangYeZhanChang3Xuan1Component::Start() { Hook(); }

// The panel may draw this before its own start step has run.
void KuangYeZhanChang3Xuan1Component::Hook() {
    // Start and ShowView both call in here, in either order, so the flag keeps the handlers from
    // being bound twice.
    if (hooked_) return;
    hooked_ = true;
    plat::Ref<KuangYeZhanChang3Xuan1Component> self(this);
    if (SelectGroup* g = selectHero.Get())
        g->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int i) {
            if (auto* c = self.Get()) c->OnSelectHero(i);
        });
    for (plat::GameObject* icon : {imgType ? imgType->gameObject() : nullptr, imgZhongZu ? imgZhongZu->gameObject() : nullptr})
        if (icon)
            BindTap(this, icon, "BtnClick", &KuangYeZhanChang3Xuan1Component::BtnClick);
}

void KuangYeZhanChang3Xuan1Component::ShowView() {
    Hook();
    const T::Model* m = T::GetModel();
    // Choose switched the slots off, so each new offer has to switch them on again.
    ZhanChangDraftSteps::SetSlotsEnabled(selectHero.Get(), true);
    ZhanChangDraftSteps::BuildOffers(m ? m->nowSelectIds : std::vector<int32_t>{}, T::HeroPool(), tsHero, tsHeroParent,
                                     staticHeroVos, spineHeroViews);
    // Without this reset, a slot 0 left selected by the previous offer would count as unchanged in
    // WhenChangeSelect, and the details would still show the old hero.
    tempSelect = -1;
    OnSelectHero(0);
    if (SelectGroup* g = selectHero.Get()) g->SetIndex(0);
}

void KuangYeZhanChang3Xuan1Component::OnSelectHero(int index) {
    // An index outside the list and a slot without a hero row both leave nowHero empty, which is
    // reported as -1.
    nowHero = index >= 0 && size_t(index) < staticHeroVos.size() ? staticHeroVos[size_t(index)] : std::nullopt;
    // The panel sends whatever this reports, so it hears of every change first.
    if (callback) callback(nowHero ? nowHero->templeteId : -1);
    ZhanChangDraftSteps::Highlight(spineHeroViews, tsHero, index);
    WhenChangeSelect(index);
}

void KuangYeZhanChang3Xuan1Component::WhenChangeSelect(int pos) {
    if (pos == tempSelect) return;
    tempSelect = pos;
    // A burst of taps brings the details back once, after the last tap of the burst.
    ZhanChangDraftSteps::FadeOutDetails(aniSprits, pos, tsShowAlpha, tsShowPos,
                                        TimeLineCall(this, &KuangYeZhanChang3Xuan1Component::TheShowTweenPlay), waitTime,
                                        gameObject());
}

void KuangYeZhanChang3Xuan1Component::TheShowTweenPlay(const EventParam&) {
    ZhanChangDraftSteps::FadeInDetails(tsShowAlpha, tsShowPos,
                                       TimeLineCall(this, &KuangYeZhanChang3Xuan1Component::TheShowTweenPlay));
    // nowHero is read now, not at the tap, so after several quick taps the details show the last
    // hero.
    ChangeSelect();
}

void KuangYeZhanChang3Xuan1Component::ChangeSelect() {
    KuangYeZhanChangSkillComponent* block = skill.Get();
    if (block) block->gameObject()->SetActive(nowHero.has_value());
    if (!nowHero) return;
    if (block) block->Create(*nowHero);
    ZhanChangDraftSteps::ShowDetails(*nowHero, txtName, txtDuty, imgType, imgZhongZu);
}

void KuangYeZhanChang3Xuan1Component::BtnClick(plat::GameObject* btn) {
    if (btn && nowHero) ZhanChangDingWeiDescPanelT<T>::Open(*nowHero, btn->WorldPosition());
}

plat::GameObject* KuangYeZhanChang3Xuan1Component::SlotFrame() const {
    if (tempSelect < 0 || size_t(tempSelect) >= tsHeroParent.size()) return nullptr;
    plat::TweenScale* frame = tsHeroParent[size_t(tempSelect)].Get();
    return frame ? frame->gameObject() : nullptr;
}

// The slots are locked first because tempSelect must stay put: PlayChooseAnim2 looks up the same
// frame again 0.55 s later. Without a valid frame the effects are skipped, but the slots stay
// locked.
void KuangYeZhanChang3Xuan1Component::Choose() {
    ZhanChangDraftSteps::SetSlotsEnabled(selectHero.Get(), false);
    plat::GameObject* frame = SlotFrame();
    if (!frame) return;
    if (plat::TweenScale* tw = frame->GetComponent<plat::TweenScale>()) tw->PlayForward();
    Tools::CreateSceneObject("Effects/chuanqizhanchang/juese1", gameObject(),
                             gameObject()->InverseTransformPoint(frame->WorldPosition()), {1, 1, 1});
    if (TimeLine* tl = TimeLine::GetInstance())
        tl->AddTimeEvent(TimeLineCall(this, &KuangYeZhanChang3Xuan1Component::PlayChooseAnim2), kChooseAnim2, {}, gameObject());
}

void KuangYeZhanChang3Xuan1Component::PlayChooseAnim2(const EventParam&) {
    plat::GameObject* frame = SlotFrame();
    const T::Model* m = T::GetModel();
    // The hero count serves as the index of the next free place: with 4 heroes drafted, 4 is
    // passed. That holds while the pick is unsent, and the panel's default delay of 1 s outlasts
    // the 0.55 s wait before this step.
    plat::GameObject* target = ZhanChangDraftSteps::EftTarget(tsEftTarget, m ? m->heros.size() : 0);
    if (!frame || !target) return;
    plat::GameObject* self = gameObject();
    ZhanChangDraftSteps::FlySpark(self, self->InverseTransformPoint(frame->WorldPosition()),
                                  self->InverseTransformPoint(target->WorldPosition()));
}
