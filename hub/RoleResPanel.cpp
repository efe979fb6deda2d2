/*
 * Fills the resource bar from the shared data pool and from `HubReads`, and keeps it current by
 * listening to `EventCenter`. `Start` subscribes and then runs each refresh once; afterwards every
 * event simply reruns the matching refresh, which reads the current state again rather than the
 * event's payload. The notch is the exception: its event carries the new height, while the first
 * height comes from local storage. `OnDestroyed` undoes the subscriptions, so the two lists of
 * listeners have to stay in step.
 */
#include "hub/RoleResPanel.h"

#include <cstdlib>
#include <vector>

#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "hero/view/HeroStarComponent.h"
#include "hub/HubReads.h"
#include "hub/reddot/RedPointManager.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {

// Event ids after which the daily button's red dot is worked out again. `Start` and `OnDestroyed`
// both loop over this one list, so an id added here is subscribed and removed alike. The vector is
// allocated once and never freed, so a panel destroyed late in shutdown can still walk it.
const std::vector<int>& RiChangEvents() {
    static const std::vector<int>& ids = *new std::vector<int>{1033, 1088, 1008, 1022, 1023, 1012, 1106, 1054, 1082, 1109, 1083, 1089,
                                         1090, 1129, 1130, 1111, 1121, 1126, 1128, 1026, 1050, 1143, 1086, 2004};
    return ids;
}

} // namespace

void RoleResPanel::Fields(plat::FieldVisitor& v) {
    v.Field("panel", panel);
    v.Field("txtLevel", txtLevel);
    v.Field("txtRmb", txtRmb);
    v.Field("txtGold", txtGold);
    v.Field("txtXueJing", txtXueJing);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("headIcon", headIcon);
    v.Field("transHeadEffect", transHeadEffect);
    v.Field("btnAddGold", btnAddGold);
    v.Field("btnAddRmb", btnAddRmb);
    v.Field("btnRiChang", btnRiChang);
    v.Field("riChangPt", riChangPt);
    v.Field("notchField", notchField);
    v.Field("imgExp", imgExp);
    v.Field("heroStarComponent", heroStarComponent);
    v.Field("lastHeadId", lastHeadId);
}

void RoleResPanel::OnCreated() {
    // The experience bar fills from the left by the share of the level reached.
    if (imgExp) imgExp->SetType(plat::SpriteType::Filled);
    NotchFit();
}

// Subscribes first and then draws everything once, since data that arrived before the bar existed
// will not raise its event again. The refreshes take a defaulted parameter, which lets them serve
// both as listeners and as plain calls.
void RoleResPanel::Start() {
    for (plat::GameObject* b : {btnRiChang.Get(), btnAddGold.Get(), btnAddRmb.Get()})
        if (b) BindTap(this, b, "BtnClick", &RoleResPanel::BtnClick);
    if (headIcon) BindTap(this, headIcon->gameObject(), "BtnClick", &RoleResPanel::BtnClick);
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &RoleResPanel::UpdateInfo));
        for (int id : {1077, 1047, 1025}) ec->AddListener(id, CallBackFunctionWithObject(this, &RoleResPanel::UpdateZhanLi));
        ec->AddListener(GameEventTypeDefine::OnNotichChange, CallBackFunctionWithObject(this, &RoleResPanel::OnNotichChange));
        for (int id : RiChangEvents()) ec->AddListener(id, CallBackFunctionWithObject(this, &RoleResPanel::UpdateRiChangPt));
        // Remembered so that `OnDestroyed` removes listeners only if they were added; without an
        // event center the bar is still drawn once below.
        listening_ = true;
    }
    UpdateInfo();
    UpdateZhanLi();
    UpdateRiChangPt();
}

// Mirrors the registrations in `Start` pair by pair. The callbacks carry a pointer to this
// component, so one left behind would call into a destroyed object. The event center may already
// be gone at shutdown, hence the second check.
void RoleResPanel::OnDestroyed() {
    if (listening_ && EventCenter::instance) {
        EventCenter* ec = EventCenter::instance;
        ec->RemoveListener(Opcodes::RESPONSE_ROLE_INFO, CallBackFunctionWithObject(this, &RoleResPanel::UpdateInfo));
        for (int id : {1077, 1047, 1025}) ec->RemoveListener(id, CallBackFunctionWithObject(this, &RoleResPanel::UpdateZhanLi));
        ec->RemoveListener(GameEventTypeDefine::OnNotichChange, CallBackFunctionWithObject(this, &RoleResPanel::OnNotichChange));
        for (int id : RiChangEvents()) ec->RemoveListener(id, CallBackFunctionWithObject(this, &RoleResPanel::UpdateRiChangPt));
    }
    listening_ = false;
}

// Redraws all that depends on the role record, and also the rebirth effect and badge, whose level
// comes from `HubReads` instead. It returns early without a data pool, leaving the texts as they
// are.
void RoleResPanel::UpdateInfo(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    const RoleVo& role = pool->roleVo;
    if (txtLevel) txtLevel->SetText("Lv." + std::to_string(role.level));
    // The head texture is set only when the template differs from the last one handled, so
    // frequent role pushes don't load it again. `lastHeadId` starts at 0, so a role whose template
    // is still 0 keeps the picture already there.
    if (role.templateId != lastHeadId) {
        const StaticHeroPool* heroes = StaticDataPool::instance ? StaticDataPool::instance->staticHeroPool.get() : nullptr;
        if (const StaticHeroVo* row = heroes ? heroes->GetStaticDataVo(role.templateId) : nullptr; row && headIcon)
            headIcon->SetTexture("PicRes/heroIcon/" + row->icon);
        lastHeadId = role.templateId; // a missing row is not looked up again until the template changes
    }
    const int zhuanshen = HubReads::Get().zhuanshen;
    if (plat::GameObject* holder = transHeadEffect.Get()) {
        // The old effect is cleared on every update before the level is checked, so effects never
        // pile up and a level below 9 leaves the holder empty. Level 9 creates
        // "Effects/zhuansheng/9Z_touxiang".
        Tools::ClearTransFormChild(holder);
        if (zhuanshen >= 9) {
            plat::GameObject* eft = Tools::CreateSceneObject(
                "Effects/zhuansheng/" + std::to_string(zhuanshen) + "Z_touxiang", holder, {0, -3.8f, 0}, {1, 1, 1});
            if (plat::UISprite* s = eft ? eft->GetComponentInChildren<plat::UISprite>(true) : nullptr; s && headIcon)
                s->SetDepth(headIcon->depth() + 3);
        }
    }
    if (txtRmb) txtRmb->SetText(AITool::ZipNumber(int32_t(role.rmb)));
    // Gold is passed on as 64 bits, unlike the two 32-bit amounts around it.
    if (txtGold) txtGold->SetText(AITool::ZipNumber(int64_t(role.gold)));
    if (txtXueJing) txtXueJing->SetText(AITool::ZipNumber(int32_t(role.xuejing)));
    // The share is divided as doubles, so 50 of 200 gives 0.25 where integers would give 0. A
    // `nextExp` of 0 shows an empty bar instead of dividing by zero.
    if (imgExp) imgExp->SetFillAmount(role.nextExp != 0 ? float(double(role.exp) / double(role.nextExp)) : 0.0f);
    if (HeroStarComponent* badge = heroStarComponent.Get()) badge->Create(zhuanshen);
}

void RoleResPanel::UpdateZhanLi(const EventParam&) {
    if (txtZhanLi) txtZhanLi->SetText(std::to_string(HubReads::Get().zhanli));
}

// One raised flag is enough to light the dot, and it goes out only when all of them are down. A
// new entry on the daily screen needs its flag here and its event id in `RiChangEvents`.
void RoleResPanel::UpdateRiChangPt(const EventParam&) {
    const RedPointManager& d = *RedPointManager::Instance();
    const bool on = d.blRenWu || d.blShouChong || d.blYueKa || d.blLeiChong || d.blDati || d.blQianDao ||
                    d.blActive15 || d.blXinShouJingYan || d.blActive7 || d.blHuoDongBoss || d.blShuangMianHuoDongBoss ||
                    d.blLaoQu || d.blZhenYingZhan || d.blMoNiZhan || d.blJiZi || d.blFriend || d.blYouXiang ||
                    d.blKuangYeZhanChang || d.blFeiJi;
    if (riChangPt) riChangPt->SetActive(on);
}

// Sets an absolute offset, so repeated calls don't add up: a height of 60 puts the field at y -60
// whatever it was before. The x position is kept and z becomes 0.
void RoleResPanel::MoveNotch(float h) {
    if (!notchField) return;
    const plat::Vec3 p = notchField->localPosition();
    notchField->SetLocalPosition({p.x, -h, 0});
}

void RoleResPanel::NotchFit() {
    const std::string stored = localStorage::getItem("NotichHeight");
    // A stored value that is not a number counts as no notch.
    float h = 0;
    if (!stored.empty()) {
        char* end = nullptr;
        const float v = std::strtof(stored.c_str(), &end);
        // `strtof` leaves `end` at the start when it reads no number at all. A number followed by
        // other text still counts, so "88px" gives 88.
        if (end != stored.c_str()) h = v;
    }
    // The height is published in `GameMain` as well, and this bar is moved by that same value;
    // without a `GameMain` the local one serves.
    if (GameMain::instance) GameMain::instance->notchSize = {0, h, 0};
    MoveNotch(GameMain::instance ? GameMain::instance->notchSize.y : h);
}

void RoleResPanel::OnNotichChange(const EventParam& obj) {
    // The pointer form of `any_cast` yields null for an empty parameter or any type other than
    // exactly `float`, so an event sent with an int or a double is ignored.
    const float* h = std::any_cast<float>(&obj);
    if (!h) return;
    if (GameMain::instance) GameMain::instance->notchSize = {0, *h, 0};
    MoveNotch(*h);
}

// Tells the buttons apart by object identity, not by name, so renaming one in the prefab does no
// harm. The head icon is a texture reference and is compared through its game object.
void RoleResPanel::BtnClick(plat::GameObject* obj) {
    UIManager* ui = UIManager::instance;
    if (!obj || !ui) return;
    if (obj == btnRiChang.Get())
        ScreenKit::Open(PANEL_ID::RiChangPanel);
    else if (obj == btnAddGold.Get())
        ScreenKit::Open(PANEL_ID::AddGoldPanel);
    else if (obj == btnAddRmb.Get())
        ScreenKit::Open(PANEL_ID::ChongZhiPanel);
    else if (headIcon && obj == headIcon->gameObject())
        ScreenKit::Open(PANEL_ID::SetPanel);
}
