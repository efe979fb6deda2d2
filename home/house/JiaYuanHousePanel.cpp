/*
 * Runs the main house screen for the own home or a visited one. Create chooses the home by type,
 * hands it to the decoration stage and calls ShowView, which also runs on each home message while
 * the panel listens. ShowView refills the resident cells when the residents' key has changed or is
 * empty. Decorating hides the buttons and residents until the menu's close callback restores them,
 * and zhuangbanmode carries that state between the two.
 */
#include "home/house/JiaYuanHousePanel.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/panels/HomeUi.h"
#include "home/residents/JiaYuanHeroCell.h"
#include "home/residents/JiaYuanHeroTalkController.h"
#include "home/residents/JiaYuanHeroWalkController.h"
#include "home/stage/JiaYuanZhuangBanMenu.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/panels/PanelArgs.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"

namespace {
constexpr int kStageHouse = 1;
} // namespace

void JiaYuanHousePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("groupBtns", groupBtns);
    v.Field("txtLevel", txtLevel);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("txtRMB", txtRMB);
    v.Field("btnInfo", btnInfo);
    v.Field("btnRuZhu", btnRuZhu);
    v.Field("btnShop", btnShop);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnZhuangBan", btnZhuangBan);
    v.Field("zhuangban", zhuangban);
    v.Field("zhuangBanMenu", zhuangBanMenu);
    v.Field("talkController", talkController);
    v.Field("walkController", walkController);
    v.Field("heros", heros);
    v.Field("groupHero", groupHero);
    v.Field("notchField", notchField);
}

void JiaYuanHousePanel::Start() {
    BasePanel::Start();
    HomeUi::ApplyNotch(notchField, "JiaYuanHousePanel");
    for (auto* b : {&btnInfo, &btnRuZhu, &btnShop, &btnLevelUp, &btnZhuangBan})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanHousePanel::BtnClick);
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanHousePanel::ShowView));
    listeners_.Add(Opcodes::RESPONSE_ROLE_INFO, RefCallback(this, &JiaYuanHousePanel::UpdateRole));
    // The listener hears only later messages, so the gold and RMB labels get their first values
    // here.
    UpdateRole();
    // Opened without a type (from the bag or the picker's way back): the own house.
    if (!created_) Create(0);
}

// Types other than 1 mean the own home. The result is null when the pool holds no such home, which
// ShowView checks for.
JiaYuanModel* JiaYuanHousePanel::NowModel() const { return type == 1 ? JiaYuanModel::Visited() : JiaYuanModel::Own(); }

void JiaYuanHousePanel::OnRecord(const JiaYuanHouseArgs& record) {
    Create(record.type);
}

void JiaYuanHousePanel::Create(int t) {
    // Set first so that Start, when it runs after OnRecord, does not replace the requested type
    // with 0.
    created_ = true;
    type = t;
    // Two homes can have residents with the same template ids and so the same key. Clearing it
    // forces a refill, or the cells would keep the model of the home shown before.
    lastHeroId.clear();
    if (JiaYuanZhuangBanStage* s = zhuangban.Get()) s->Create(NowModel(), kStageHouse);
    ShowView();
}

void JiaYuanHousePanel::UpdateRole(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    ScreenKit::Text(txtGold, AITool::ZipNumber(int64_t(pool->roleVo.gold)));
    ScreenKit::Text(txtRMB, AITool::ZipNumber(int64_t(pool->roleVo.rmb)));
}

// Residents 12 and 3 give "12,3,". Numbers past the last resident add nothing, so an empty house
// gives an empty key.
std::string JiaYuanHousePanel::ResidentKey(const JiaYuanModel& m, size_t cells) {
    std::string key;
    for (size_t n = 1; n <= cells; ++n)
        if (const HuoBanVo* h = m.GetHuoBanVoByIndex(HuoBanVo::kZhuWu, int32_t(n))) key += std::to_string(h->templateId) + ",";
    return key;
}

void JiaYuanHousePanel::ShowView(const EventParam&) {
    const JiaYuanModel* m = NowModel();
    if (!m) return;
    if (type == 0) {
        // A home message can arrive during decoration; testing the mode keeps it from bringing the
        // buttons back under the menu.
        ScreenKit::Show(groupBtns, !zhuangbanmode);
        ScreenKit::Text(txtLevel, "Lv." + std::to_string(m->homeLevel));
        const StaticDataPool* t = StaticDataPool::instance;
        // The row for the present level, kept because LevelUp takes its cost from it. It is null
        // when the table is not loaded.
        staticZhuWuVo = t && t->staticJiaYuanZhuWuPool ? t->staticJiaYuanZhuWuPool->GetStaticDataVo(m->homeLevel) : nullptr;
        ScreenKit::Text(txtExp, std::to_string(m->canUseExp));
    } else {
        ScreenKit::Show(groupBtns, false);
    }
    const std::string key = ResidentKey(*m, heros.size());
    // An empty key counts as changed: after Create lastHeroId is empty too, and in a house without
    // residents the cells would otherwise never be told that they are vacant.
    if (key != lastHeroId || key.empty()) {
        for (size_t n = 1; n <= heros.size(); ++n) {
            JiaYuanHeroCell* cell = heros[n - 1].Get();
            if (!cell) continue;
            const HuoBanVo* h = m->GetHuoBanVoByIndex(HuoBanVo::kZhuWu, int32_t(n));
            // The cell gets a copy of the partner because h points into hbList, which the next
            // Update replaces. A number without a partner passes nullopt, which covers a resident
            // who has left.
            cell->Create(h ? std::optional<HuoBanVo>(*h) : std::nullopt, m);
            cell->CreateTalk(talkController.Get());
        }
        // Comes after the cells are filled, and only then; a message that leaves the residents
        // unchanged does not call it.
        if (JiaYuanHeroWalkController* w = walkController.Get()) w->InitWalk(zhuangban.Get());
    }
    lastHeroId = key;
    if (JiaYuanHeroTalkController* talk = talkController.Get()) talk->InitTalk();
}

// Asks for confirmation and then sends a request. Nothing is deducted or raised here; the new
// level shows once a home message brings it.
void JiaYuanHousePanel::LevelUp() {
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!own) return;
    // Level 49 can still ask for 50; at 50 only the tip appears.
    if (own->homeLevel >= kTopLevel) return ScreenKit::Tip("主屋已满级");
    const StaticJiaYuanZhuWuVo* row = staticZhuWuVo;
    if (!row) return;
    const int64_t needExp = row->needExp, needGold = row->needGold;
    // The costs are captured by value, so the callback needs neither the panel nor the table row,
    // and it checks against the same amounts the player was shown.
    ScreenKit::Confirm("升级主屋需要花费" + std::to_string(needExp) + "家园经验、" + std::to_string(needGold) + "金币，是否升级？",
                    plat::ObjRef(gameObject()), [needExp, needGold] {
                        // The home and the role are looked up again because experience and gold
                        // may have changed while the dialog was open. Holding exactly the needed
                        // amount is enough.
                        const JiaYuanModel* mine = JiaYuanModel::Own();
                        const DataPool* pool = DataPool::instance;
                        if (!mine || !pool) return;
                        if (mine->canUseExp < needExp) return ScreenKit::Tip("家园经验不足");
                        if (int64_t(pool->roleVo.gold) < needGold) return ScreenKit::Tip("金币不足");
                        JiaYuanPacket pkt(JiaYuanPacket::LEVEL_UP);
                        pkt.buildType = HuoBanVo::kZhuWu;
                        pkt.Send();
                    });
}

void JiaYuanHousePanel::BtnClick(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanHouseInfoPanel);
    } else if (btn == btnShop.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanShopPanel);
    } else if (btn == btnRuZhu.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanWorkPanel);
    } else if (btn == btnLevelUp.Get()) {
        LevelUp();
    } else if (btn == btnZhuangBan.Get()) {
        // The menu is looked up before anything is hidden. Without one there would be no close
        // callback to bring the buttons and residents back.
        JiaYuanZhuangBanMenu* menu = zhuangBanMenu.Get() ? zhuangBanMenu.Get()->GetComponent<JiaYuanZhuangBanMenu>() : nullptr;
        if (!menu) return;
        zhuangbanmode = true;
        ScreenKit::Show(groupBtns, false);
        // The menu may close after this panel is gone, so the callback holds a Ref and tests it
        // instead of capturing this.
        plat::Ref<JiaYuanHousePanel> ref(this);
        menu->Init([ref] { if (JiaYuanHousePanel* p = ref.Get()) p->OnCloseZhuangBanMenu(); });
        if (JiaYuanZhuangBanStage* s = zhuangban.Get()) s->SetEnable(true);
        ScreenKit::Show(groupHero, false);
    }
}

void JiaYuanHousePanel::OnCloseZhuangBanMenu() {
    zhuangbanmode = false;
    ScreenKit::Show(groupBtns, true);
    if (JiaYuanZhuangBanStage* s = zhuangban.Get()) s->SetEnable(false);
    // The walk is set up again on the stage as decorating left it, before the residents are shown.
    if (JiaYuanHeroWalkController* w = walkController.Get()) w->InitWalk(zhuangban.Get());
    ScreenKit::Show(groupHero, true);
}

void JiaYuanHousePanel::OnDestroyed() {
    listeners_.RemoveAll();
    // The shop opened from this panel is closed along with it.
    ScreenKit::Close(PANEL_ID::JiaYuanShopPanel);
    BasePanel::OnDestroyed();
}
