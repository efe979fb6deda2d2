/*
 * Drives the statue screen for one tier at a time. ShowView picks the config rows for the shown
 * tier, then refreshes the hero and the attributes from them; the statue message and the role info
 * both lead back to it. Button clicks check limits and costs locally and send a packet, while the
 * level itself changes only when the server's message has updated the model. A level-up in
 * progress is remembered by tier and starting level so that its success tip appears once.
 */
#include "herocraft/statue/XinYangShenXiangPanel.h"

#include <cstdio>
#include <string>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/RoleVo.h"
#include "core/Tools.h"
#include "hero/view/SpineHeroView.h"
#include "ui/widgets/ScreenKit.h"
#include "platform/runtime/Runtime.h"
#include "herocraft/rebirth/ZhuanShenModel.h"
#include "herocraft/statue/XinYangShenXiangModel.h"
#include "herocraft/statue/XinYangShenXiangPacket.h"
#include "herocraft/statue/XinYangShenXiangYaoCaoPanel.h"
#include "hub/bag/PackageModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticXinYangShenXiangPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"

namespace {
// Gives null while the config is not loaded; the panel also reads a null row for the next level as
// the tier being at its maximum.
const StaticXinYangShenXiangVo* Row(int32_t tier, int32_t level) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticXinYangShenXiangPool ? t->staticXinYangShenXiangPool->GetStaticDataVo(tier, level) : nullptr;
}
const RoleVo* Role() { return DataPool::instance ? &DataPool::instance->roleVo : nullptr; }
// The %.15g format drops trailing zeros, so 120.0 becomes "+120" and 0.5 becomes "+0.5".
std::string Plus(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "+%.15g", v);
    return buf;
}
} // namespace

void XinYangShenXiangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("tsHero", tsHero);
    v.Field("groupJiHuo", groupJiHuo);
    v.Field("groupLevelUp", groupLevelUp);
    v.Field("groupLevelUpActive", groupLevelUpActive);
    v.Field("groupLevelUpInActive", groupLevelUpInActive);
    v.Field("objManJi", objManJi);
    v.Field("objLevelUp", objLevelUp);
    v.Field("btnLeft", btnLeft);
    v.Field("btnRight", btnRight);
    v.Field("btnActive", btnActive);
    v.Field("btnLevelUpJinBi", btnLevelUpJinBi);
    v.Field("btnLevelUpZuanShi", btnLevelUpZuanShi);
    v.Field("btnLevelUpCaoYao", btnLevelUpCaoYao);
    v.Field("txtOpen", txtOpen);
    v.Field("txtZuanShi", txtZuanShi);
    v.Field("txtJinBi", txtJinBi);
    v.Field("txtLevel", txtLevel);
    v.Field("txtShengMing", txtShengMing);
    v.Field("txtSuDu", txtSuDu);
    v.Field("txtWuGong", txtWuGong);
    v.Field("txtWuFang", txtWuFang);
    v.Field("txtFaGong", txtFaGong);
    v.Field("txtFaFang", txtFaFang);
}

void XinYangShenXiangPanel::Start() {
    BasePanel::Start();
    for (const auto* b : {&btnLeft, &btnRight, &btnActive, &btnLevelUpJinBi, &btnLevelUpZuanShi, &btnLevelUpCaoYao})
        if (plat::GameObject* go = b->Get()) BindClick(go, "BtnClick", &XinYangShenXiangPanel::BtnClick);
    listeners_.Add(XinYangShenXiangModel::kPd, RefCallback(this, &XinYangShenXiangPanel::OnResult));
    // Role info carries the gold and diamonds held, so the cost texts are redrawn when it arrives.
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback(this, &XinYangShenXiangPanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &XinYangShenXiangPanel::OnRefusal));
    ShowView();
}

void XinYangShenXiangPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // The herb panel reports its pick to this panel, so it is closed along with it.
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::XinYangShenXiangYaoCaoPanel);
    BasePanel::OnDestroyed();
}

void XinYangShenXiangPanel::OnResult(const EventParam&) {
    const XinYangShenXiangModel* m = XinYangShenXiangModel::Current();
    // The pending tier is compared, not the shown one, since the player may have moved to another
    // tier meanwhile. Started from level 5, a message that still says 5 keeps the wait and one
    // that says 6 shows the tip. A pendingTier_ of 0 means nothing is awaited.
    if (m && pendingTier_ != 0 && m->GetLevel(pendingTier_) > pendingLevel_) {
        ScreenKit::Tip("升级成功");
        pendingTier_ = 0;
    }
    ShowView();
}

void XinYangShenXiangPanel::OnRefusal(const EventParam&) {
    // The server's own refusal is shown by the result message; the level-up is over.
    const DataPool* pool = DataPool::instance;
    // Refusals of other requests arrive on the same opcode, so the request id decides whether the
    // wait ends.
    if (pool && pool->tipData.requestId == XinYangShenXiangPacket::kPktId) pendingTier_ = 0;
}

void XinYangShenXiangPanel::ShowView(const EventParam&) {
    // This has to come first: ShowHeroView and ShowAtts read the row and level it sets.
    GetNowStaticVo();
    const XinYangShenXiangModel* m = XinYangShenXiangModel::Current();
    const bool active = m && m->active;
    ScreenKit::Show(groupJiHuo, !active);
    ScreenKit::Show(groupLevelUp, active);
    ShowHeroView();
    if (active) ShowAtts();
}

void XinYangShenXiangPanel::GetNowStaticVo() {
    const int32_t count = ZhuanShenModel::Count();
    ScreenKit::Show(btnLeft, nowZhuanSheng != XinYangShenXiangModel::kFirst);
    // One tier past the reincarnation count may be viewed: with a count of 14 the right arrow
    // still shows on tier 14 and is hidden on 15. Tier 20 hides it whatever the count.
    ScreenKit::Show(btnRight, nowZhuanSheng != count + 1 && nowZhuanSheng < XinYangShenXiangModel::kLast);
    const XinYangShenXiangModel* m = XinYangShenXiangModel::Current();
    nowLevel = m ? m->GetLevel(nowZhuanSheng) : 0;
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(nowLevel));
    nowStaticVo = Row(nowZhuanSheng, nowLevel);
    // Without a row for the current level, the level 1 row stands in so that the hero can still be
    // shown; nowLevel keeps its real value.
    if (!nowStaticVo) nowStaticVo = Row(nowZhuanSheng, 1);
    nextStaticVo = Row(nowZhuanSheng, nowLevel + 1);
    ScreenKit::Show(objManJi, nextStaticVo == nullptr);
    ScreenKit::Show(objLevelUp, nextStaticVo != nullptr);
    // At the maximum there is no cost to print, and the null nextStaticVo also makes the level-up
    // buttons do nothing.
    if (!nextStaticVo) return;
    const RoleVo* role = Role();
    ScreenKit::Text(txtZuanShi, std::to_string(nextStaticVo->zuanshi) + "/" + AITool::ZipNumber(int32_t(role ? role->rmb : 0)));
    ScreenKit::Text(txtJinBi, JinBiText(nextStaticVo->jinbi, role ? role->gold : 0));
}

std::string XinYangShenXiangPanel::JinBiText(int64_t jinbi, int64_t held) {
    std::string cost;
    if (jinbi <= 99999999) {
        cost = AITool::ZipNumber(jinbi) + "/";
    } else {
        char buf[32];
        // For example 123456789 gives "1.23亿/", while 99999999 still takes the shortened form
        // above.
        std::snprintf(buf, sizeof buf, "%.2f", double(float(jinbi) / 100000000.f));
        cost = std::string(buf) + "亿/";
    }
    return cost + AITool::ZipNumber(held);
}

void XinYangShenXiangPanel::ShowHeroView() {
    const XinYangShenXiangModel* m = XinYangShenXiangModel::Current();
    const int32_t heroId = nowStaticVo ? nowStaticVo->heroId : 0;
    // ShowView runs on every role info, so the view is rebuilt only when the hero changes; the
    // grey state below is applied each time.
    if (heroId != lastHeroId) {
        lastHeroId = heroId;
        if (SpineHeroView* old = heroView.Get()) old->gameObject()->runtime()->Destroy(old->gameObject());
        // Cleared at once so that a failed creation below does not leave a reference to the
        // destroyed view.
        heroView = {};
        plat::GameObject* go =
            tsHero ? Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHero.Get(), {0, 0, 0}, {1, 1, 1}) : nullptr;
        if (SpineHeroView* v = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            v->Create(heroId, -1, 0);
            v->ChangeRanderQ(2);
            v->Stop();
            heroView = plat::Ref<SpineHeroView>(v);
        }
    }
    if (SpineHeroView* v = heroView.Get()) v->SetGrey(!(m && m->active));
}

void XinYangShenXiangPanel::ShowAtts() {
    // A tier opens when the reincarnation count reaches it: a count of 14 opens tiers 12 to 14,
    // and tier 15 shows the notice instead of its attributes.
    const bool open = ZhuanShenModel::Count() >= nowZhuanSheng;
    ScreenKit::Show(groupLevelUpActive, open);
    ScreenKit::Show(groupLevelUpInActive, !open);
    if (!open) {
        const StaticDataPool* t = StaticDataPool::instance;
        const StaticHeroVo* hero = t && t->staticHeroPool && nowStaticVo ? t->staticHeroPool->GetStaticDataVo(nowStaticVo->heroId) : nullptr;
        ScreenKit::Text(txtOpen, (hero ? hero->heroName : std::string()) + "信仰神像将在" + std::to_string(nowZhuanSheng) + "转开启");
        return;
    }
    // Pairs each label with the attLogic it shows. The first matching attribute wins, and a row
    // without a match prints "+0".
    const std::pair<const plat::Ref<plat::UILabel>*, int> labels[] = {{&txtShengMing, 6}, {&txtSuDu, 14}, {&txtWuGong, 35},
                                                                      {&txtWuFang, 11},   {&txtFaGong, 9}, {&txtFaFang, 36}};
    for (const auto& [label, logic] : labels) {
        double value = 0;
        if (nowLevel > 0 && nowStaticVo)
            for (const AttributeVo& a : nowStaticVo->atts)
                if (a.attLogic == logic) {
                    value = a.attValue;
                    break;
                }
        ScreenKit::Text(*label, nowLevel > 0 ? Plus(value) : "+0");
    }
}

void XinYangShenXiangPanel::ChangeTier(int32_t delta) {
    // The herb panel holds the requirement of the tier it was opened on.
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::XinYangShenXiangYaoCaoPanel);
    // The range is not checked here; BtnClick does that before calling.
    nowZhuanSheng += delta;
    GetNowStaticVo();
    ShowHeroView();
    ShowAtts();
}

void XinYangShenXiangPanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    const int32_t count = ZhuanShenModel::Count();
    if (btn == btnLeft.Get()) {
        if (nowZhuanSheng >= 13) ChangeTier(-1);
    } else if (btn == btnRight.Get()) {
        // The step is allowed up to count + 1 and from tier 19 at the latest, which keeps the tier
        // within 20.
        if (nowZhuanSheng < count + 1 && nowZhuanSheng <= 19) ChangeTier(1);
    } else if (btn == btnActive.Get()) {
        if (count < 12) {
            ScreenKit::Tip("12转开启");
            return;
        }
        XinYangShenXiangPacket pkt(XinYangShenXiangPacket::JIHUO, 0);
        ScreenKit::Send(pkt);
    } else if (btn == btnLevelUpJinBi.Get() || btn == btnLevelUpZuanShi.Get()) {
        // Capped goes first because it shows the tip that explains the stop; a missing next row
        // ends the click silently.
        if (Capped() || !nextStaticVo) return;
        const RoleVo* role = Role();
        const bool gold = btn == btnLevelUpJinBi.Get();
        if (gold && (!role || role->gold < nextStaticVo->jinbi)) {
            ScreenKit::Tip("金币不足");
            return;
        }
        if (!gold && (!role || role->rmb < nextStaticVo->zuanshi)) {
            ScreenKit::Tip("钻石不足");
            return;
        }
        SendLevelUp(gold ? XinYangShenXiangPacket::JINBI : XinYangShenXiangPacket::ZUANSHI, 0);
    } else if (btn == btnLevelUpCaoYao.Get()) {
        // The cap and the amount held are checked only once a herb is picked, in LevelUpCaoYao.
        if (!nextStaticVo) return;
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::XinYangShenXiangYaoCaoPanel);
        // The callback lives in the other panel, so it holds a reference that is checked at the
        // time of the pick instead of a raw this.
        plat::Ref<XinYangShenXiangPanel> self(this);
        if (auto* herbs = go ? go->GetComponent<XinYangShenXiangYaoCaoPanel>() : nullptr)
            herbs->Create(nextStaticVo, [self](int32_t itemId) {
                if (XinYangShenXiangPanel* p = self.Get()) p->LevelUpCaoYao(itemId);
            });
    }
}

// Tells whether the shown tier may not be raised and shows the reason itself, so call it once per
// attempt. Tier 12 is limited by the role level, the others by the level of tier 12: with tier 12
// at level 8, tier 13 stops at 8 until tier 12 reaches 9. A missing role or model counts as level
// 0 and therefore refuses.
bool XinYangShenXiangPanel::Capped() const {
    const XinYangShenXiangModel* m = XinYangShenXiangModel::Current();
    const RoleVo* role = Role();
    if (nowZhuanSheng == XinYangShenXiangModel::kFirst) {
        if (nowLevel >= (role ? role->level : 0)) {
            ScreenKit::Tip("当前信仰等级已达上限");
            return true;
        }
    } else if (nowLevel >= (m ? m->GetLevel(XinYangShenXiangModel::kFirst) : 0)) {
        ScreenKit::Tip("伙伴信仰神像不得超过主角信仰神像");
        return true;
    }
    // A tier beyond the reincarnation count can be looked at, not raised.
    if (ZhuanShenModel::Count() < nowZhuanSheng) {
        ScreenKit::Tip(std::to_string(nowZhuanSheng) + "转开启");
        return true;
    }
    return false;
}

void XinYangShenXiangPanel::LevelUpCaoYao(int32_t itemId) {
    // Checked at the pick, since levels may have changed while the herb panel was open.
    if (Capped() || !nextStaticVo) return;
    const PackageModel* bag = DataPool::instance ? DataPool::instance->packageModel.get() : nullptr;
    const auto entry = bag ? bag->GetItemByTemplateId(itemId) : nullptr;
    if (!entry || entry->num < nextStaticVo->caoyao) {
        ScreenKit::Tip("药草不足");
        return;
    }
    SendLevelUp(XinYangShenXiangPacket::CAOYAO, itemId);
}

void XinYangShenXiangPanel::SendLevelUp(int op, int32_t itemId) {
    // The id is that of the current row, not the next; at a level without its own row it is the
    // level 1 row's.
    XinYangShenXiangPacket pkt(op, nowStaticVo ? nowStaticVo->id : 0, itemId);
    // The tip waits for the answer that raises this tier; a refusal shows instead.
    pendingTier_ = nowZhuanSheng;
    pendingLevel_ = nowLevel;
    ScreenKit::Send(pkt);
}
