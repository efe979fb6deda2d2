/*
 * Shows one hero card and turns its taps into events. Create fills the card and can be called
 * again with another hero, so it first clears what the last one left. A tap raises BuZhenClick, on
 * which the other cards close their buttons, and then opens this card's own buttons and tips. The
 * place button raises BuZhenShangZhen with the hero, which puts the stage slots in placing mode;
 * the card itself sends nothing to the server.
 */
#include "battle/lineup/BuZhenHeroCell.h"

#include <algorithm>
#include <string>

#include "battle/lineup/BuZhenPanel.h"
#include "battle/lineup/BuZhenVo.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "hero/model/HeroVo.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/GuideTipPanel.h"
#include "ui/panels/OpenSystemModel.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"

namespace {
void Raise(int id, const EventParam& arg) {
    if (EventCenter::instance) EventCenter::instance->CallEvent(id, arg);
}
// Colors count from 1 and the table from 0, so color 4 gives "s"; outside 1 to 6 the result is
// null and Create leaves the sprite as it was.
const char* Badge(int color) {
    static const char* k[] = {"c", "b", "a", "s", "ss", "sss"};
    return color >= 1 && color <= 6 ? k[color - 1] : nullptr;
}
const char* Frame(int color) {
    static const char* k[] = {"ty_hdbg_hui", "ty_hdbg_lv", "ty_hdbg_lan", "ty_hdbg_zi", "ty_hdbg_cheng", "ty_hdbg_hong"};
    return color >= 1 && color <= 6 ? k[color - 1] : nullptr;
}
const char* TypeIcon(int type) {
    switch (type) {
    case 1: return "gongji";
    case 2: return "fuzhu";
    case 3: return "fangyu";
    default: return nullptr;
    }
}
// A card's tips point at its place button from one spot; up to three show at once, so each
// text gets its own strip of the card (above, between and below the buttons).
constexpr plat::Vec3 kTipPos{20, -5, 0};
plat::Vec3 TipTextPos(int id) {
    switch (id) {
    case 87: return {-20, -97, 0};
    case 79: return {-20, -27, 0};
    default: return {-20, 45, 0};
    }
}
// Without the model an id counts as not seen.
bool Seen(int id) {
    const OpenSystemModel* open = DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
    return open && std::find(open->openBtns.begin(), open->openBtns.end(), id) != open->openBtns.end();
}
// Both conditions must hold: some slot of the current line-up resolves to no hero, and no hero
// with the same template stands in it already. Another copy of a placed hero therefore fails even
// with slots free.
bool CanPlace(const HeroVo& h) {
    const BuZhenVo* vo = DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr;
    if (!vo) return false;
    bool empty = false;
    for (int32_t i : vo->GetIndexZhenRong(BuZhenPanel::buzhenIndex)) empty |= !BuZhenPanel::FindHero(i);
    return empty && !vo->HadTemplateHero(h.templateId, BuZhenPanel::buzhenIndex);
}
} // namespace

void BuZhenHeroCell::Fields(plat::FieldVisitor& v) {
    Component::Fields(v);
    v.Field("groupView", groupView);
    v.Field("txtStar", txtStar);
    v.Field("txtJie", txtJie);
    v.Field("txtLevel", txtLevel);
    v.Field("txtName", txtName);
    v.Field("groupBtn", groupBtn);
    v.Field("btnShangZhen", btnShangZhen);
    v.Field("btnPeiYang", btnPeiYang);
    v.Field("groupNew", groupNew);
    v.Field("imgType", imgType);
    v.Field("colorImage", colorImage);
    v.Field("colorImageBg", colorImageBg);
    v.Field("imgTip0", imgTip0);
    v.Field("imgTip1", imgTip1);
    v.Field("imgSuo", imgSuo);
}

void BuZhenHeroCell::OnCreated() {
    ShowBtns(false);
    BindTap(this, gameObject(), "ClickSelf", &BuZhenHeroCell::ClickSelf);
    BindTap(this, btnShangZhen.Get(), "ClickShangZhen", &BuZhenHeroCell::ClickShangZhen);
    BindTap(this, btnPeiYang.Get(), "ClickPeiYang", &BuZhenHeroCell::ClickPeiYang);
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(GameEventTypeDefine::BuZhenClick, CallBackFunctionWithObject(this, &BuZhenHeroCell::OnClick));
        ec->AddListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &BuZhenHeroCell::OnClickStage));
        ec->AddListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &BuZhenHeroCell::OnHeroes));
    }
}

// Returns the address of the member so that callers can both read and replace it. Unknown ids give
// null, which DestroyTip and MakeTip check; ClickTips does not, so its ids must all have a case
// here.
plat::Ref<GuideTipPanel>* BuZhenHeroCell::TipSlot(int id) {
    switch (id) {
    case 62: return &guideTip62;
    case 79: return &guideTip79;
    case 78: return &guideTip78;
    case 87: return &guideTip87;
    default: return nullptr;
    }
}

void BuZhenHeroCell::DestroyTip(int id) {
    plat::Ref<GuideTipPanel>* slot = TipSlot(id);
    if (!slot) return;
    if (GuideTipPanel* tip = slot->Get())
        if (plat::Runtime* rt = plat::Runtime::Current()) rt->Destroy(tip->gameObject());
    *slot = nullptr;
}

// Overwrites the stored reference without destroying what it held, so DestroyTip has to run first
// for the same id. Returns null, with the slot unchanged, when the button or the tip component is
// missing.
GuideTipPanel* BuZhenHeroCell::MakeTip(int id) {
    plat::Ref<GuideTipPanel>* slot = TipSlot(id);
    plat::GameObject* go =
        slot && btnShangZhen ? Tools::CreateSceneObject(GuideTipPanel::kTemplate, btnShangZhen.Get(), kTipPos, {1, 1, 1}) : nullptr;
    GuideTipPanel* tip = go ? go->GetComponent<GuideTipPanel>() : nullptr;
    if (!tip) return nullptr;
    tip->Create(id);
    if (tip->txtDesc) tip->txtDesc->gameObject()->SetLocalPosition(TipTextPos(id));
    *slot = plat::Ref<GuideTipPanel>(tip);
    return tip;
}

void BuZhenHeroCell::ClickTips() {
    for (int id : {62, 79, 87})
        if (GuideTipPanel* tip = TipSlot(id)->Get()) tip->ClickTip();
}

// Mirrors the three AddListener calls of OnCreated; the ids and methods have to stay paired.
void BuZhenHeroCell::OnDestroyed() {
    if (EventCenter* ec = EventCenter::instance) {
        ec->RemoveListener(GameEventTypeDefine::BuZhenClick, CallBackFunctionWithObject(this, &BuZhenHeroCell::OnClick));
        ec->RemoveListener(GameEventTypeDefine::ClickStage, CallBackFunctionWithObject(this, &BuZhenHeroCell::OnClickStage));
        ec->RemoveListener(Opcodes::RESPONSE_ROLE_HERO_INFO, CallBackFunctionWithObject(this, &BuZhenHeroCell::OnHeroes));
    }
}

// Hiding also turns imgTip1 off, but showing does not turn it on; ClickSelf decides that
// afterwards.
void BuZhenHeroCell::ShowBtns(bool show) {
    if (groupBtn) groupBtn->SetActive(show);
    if (!show && imgTip1) imgTip1->SetActive(false);
}

void BuZhenHeroCell::Create(std::shared_ptr<HeroVo> hero) {
    nowHero = std::move(hero);
    ShowBtns(false);
    // The list reuses cards for other heroes, so tips made for the previous hero must go before
    // the new one is drawn.
    for (int id : {62, 79, 78, 87}) DestroyTip(id);
    if (groupView) groupView->SetActive(nowHero != nullptr);
    // The row is cleared along with the hero, so an emptied card keeps no pointer to the last
    // hero's data.
    if (!nowHero) {
        staticHero = nullptr;
        return;
    }
    staticHero = BuZhenPanel::Row(nowHero->templateId);
    const HeroVo& h = *nowHero;
    if (imgSuo) imgSuo->SetActive(h.suo);
    if (groupNew) groupNew->SetActive(h.newHero);
    if (txtName) {
        // Falls back step by step: the template id as a number without a row, else the short name,
        // else the full name when the short one is empty.
        txtName->SetText(!staticHero ? std::to_string(h.templateId) : !staticHero->shortName.empty() ? staticHero->shortName : staticHero->heroName);
        if (staticHero) txtName->SetColor(AITool::GetHeroNameColor(staticHero->color));
    }
    if (txtStar) txtStar->SetText("x" + std::to_string(h.star));
    if (txtLevel) txtLevel->SetText("Lv." + std::to_string(h.level));
    if (txtJie) txtJie->SetText(" +" + std::to_string(h.pinjie));
    if (staticHero) {
        if (const char* b = Badge(staticHero->color); b && colorImage) colorImage->SetSpriteName(b);
        if (const char* f = Frame(staticHero->color); f && colorImageBg) colorImageBg->SetSpriteName(f);
        if (const char* t = TypeIcon(staticHero->type); t && imgType) imgType->SetSpriteName(t);
    }
    const bool special = h.templateId == BuZhenPanel::kSpecialHero;
    // Set in both directions on each call, because a card that showed the special hero may show an
    // ordinary one next.
    if (colorImage) colorImage->gameObject()->SetActive(!special);
    if (txtJie) txtJie->gameObject()->SetActive(!special);
    if (txtLevel) txtLevel->gameObject()->SetActive(!special);
    if (imgTip0) imgTip0->SetActive(CanPlace(h));
}

void BuZhenHeroCell::ClickSelf(plat::GameObject*) {
    if (!nowHero) return;
    for (int tip : {34, 78, 86}) Raise(GameEventTypeDefine::ClickEquipItem, tip);
    // The flag is cleared on the shared hero, not just on the card, so the mark stays off when the
    // list draws this hero again.
    nowHero->newHero = false;
    if (groupNew) groupNew->SetActive(false);
    // Sent to this card as well, but OnClick skips the sender, so only the other cards close.
    Raise(GameEventTypeDefine::BuZhenClick, this);
    if (nowHero->templateId != BuZhenPanel::kSpecialHero) {
        ShowBtns(true);
        // The place button's tips are pressed with it; the row gate keeps an unknown id hidden.
        for (int id : {62, 87, 79}) DestroyTip(id);
        if (!Seen(62))
            if (GuideTipPanel* tip = MakeTip(62); tip && tip->Row()) tip->SetShown(true);
        // Tip 87 waits until 86 is in the seen list, while 62 above depends on its own id alone.
        if (!Seen(87) && Seen(86))
            if (GuideTipPanel* tip = MakeTip(87); tip && tip->Row()) tip->SetShown(true);
        if (staticHero && !Seen(79))
            if (GuideTipPanel* tip = MakeTip(79)) tip->CheckActive();
    }
    // Has to follow ShowBtns. It copies the state of imgTip0, which was set when the card was last
    // filled, and does not run CanPlace again.
    if (imgTip1) imgTip1->SetActive(imgTip0 && imgTip0->activeSelf());
    Raise(GameEventTypeDefine::UpdateScrollV, gameObject());
}

// The payload must be a BuZhenHeroCell pointer; anything else leaves the card as it is.
void BuZhenHeroCell::OnClick(const EventParam& arg) {
    const auto* cell = std::any_cast<BuZhenHeroCell*>(&arg);
    if (cell && *cell != this) {
        ShowBtns(false);
        for (int id : {62, 79, 87}) DestroyTip(id);
    }
}

void BuZhenHeroCell::OnClickStage(const EventParam&) { ShowBtns(false); }

// Refreshes only imgSuo; the other texts and sprites wait for the next Create.
void BuZhenHeroCell::OnHeroes(const EventParam&) {
    if (imgSuo && nowHero) imgSuo->SetActive(nowHero->suo);
}

void BuZhenHeroCell::ClickShangZhen(plat::GameObject*) {
    if (!nowHero) return;
    const BuZhenVo* vo = DataPool::instance ? DataPool::instance->buzhenVo.get() : nullptr;
    // Checked again at the press, because the line-up may have changed since Create set the hint.
    if (vo && vo->HadTemplateHero(nowHero->templateId, BuZhenPanel::buzhenIndex)) {
        if (UIManager::instance) UIManager::instance->CreateTipsPanel("已有相同的英雄了");
        return;
    }
    // Passed as a shared_ptr to HeroVo, the exact type that BuZhenCell::OnShangZhen casts to.
    Raise(GameEventTypeDefine::BuZhenShangZhen, nowHero);
    ClickTips();
}

void BuZhenHeroCell::ClickPeiYang(plat::GameObject*) {
    // A card belongs to no slot, so it passes -1 where a stage cell passes its pos.
    if (nowHero) BuZhenPanel::OpenHero(nowHero, -1, BuZhenPanel::buzhenSysId);
}
