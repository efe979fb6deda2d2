/*
 * Runs the lottery screen. ClickBtn asks for confirmation before a draw or a reset is sent, and
 * the answers return through two listeners: Show refreshes the coins on the figure message, and
 * ShowEft reads the result from the DataPool. The flag shuaxin decides whether Show also rebuilds
 * the cells. After a single prize the board therefore keeps its tiles until the overlay is tapped
 * away and HideYiJiHuo updates the drawn slot.
 */
#include "herocraft/waxmuseum/LaXiangChouJiangPanel.h"

#include "account/sdk/RedovEdaSDKHelper.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Opcodes.h"
#include "core/RoleVo.h"
#include "core/localStorage.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangChouJiangCell.h"
#include "herocraft/waxmuseum/LaXiangGetRewardPanel.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPacket.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "platform/runtime/BoxCollider.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/SelfCheckBox.h"

namespace {
constexpr int kDrawCoins = 500;
constexpr int kResetCoins = 4000;

int64_t Coins() {
    const RoleVo* role = LaXiangTables::Role();
    return role ? role->laxiangbi : 0;
}

bool IgnoreCaseTrue(const std::string& s) {
    // The length test also keeps the index into "true" within range; "True", as
    // SelfCheckBoxCallBack stores it, passes.
    if (s.size() != 4) return false;
    for (size_t i = 0; i < 4; ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != "true"[i]) return false;
    return true;
}

void SetTexture(const plat::Ref<plat::UITexture>& ref, const AssetPtr& asset) {
    // A missing picture sets an empty name, so the one from an earlier prize does not stay on the
    // widget.
    if (plat::UITexture* t = ref.Get()) t->SetTexture(asset ? asset->name : std::string());
}
} // namespace

void LaXiangChouJiangPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnReset", btnReset);
    v.Field("txtCoin", txtCoin);
    v.Field("btnOne", btnOne);
    v.Field("groupYiJiHuo", groupYiJiHuo);
    v.Field("imgTxtlaxiang", imgTxtlaxiang);
    v.Field("imgHero", imgHero);
    v.Field("imgHeroName", imgHeroName);
    v.Field("dropIcon", dropIcon);
    v.Field("lianXuContainer", lianXuContainer);
    v.Field("selfCheckBox", selfCheckBox);
    v.Field("cells", cells);
}

std::string LaXiangChouJiangPanel::CheckKey() {
    const GameMain* g = GameMain::instance;
    return (g ? std::to_string(g->serverVo.serverId) + g->loginName : std::string()) + "IsCheckLaXiangChouJiangPanel";
}

void LaXiangChouJiangPanel::Start() {
    BasePanel::Start();
    if (auto* box = gameObject()->GetComponent<plat::BoxCollider>()) box->SetEnabled(false);
    for (plat::GameObject* go : {btnReset.Get(), btnOne.Get(), groupYiJiHuo.Get()})
        if (go) BindClick(go, "ClickBtn", &LaXiangChouJiangPanel::ClickBtn);
    ScreenKit::Show(groupYiJiHuo, false);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, RefCallback(this, &LaXiangChouJiangPanel::ShowEft));
    listeners_.Add(LaXiangModel::kPd, RefCallback(this, &LaXiangChouJiangPanel::Show));
    Show(EventParam());
    // Continuous drawing needs at least one rebirth. Below that the choice is off for this screen,
    // and the stored one is neither read nor overwritten.
    if (LaXiangTables::ZhuanShen() < 1) {
        ScreenKit::Show(lianXuContainer, false);
        IsCheckLaXiangChouJiangPanel = false;
        return;
    }
    ScreenKit::Show(lianXuContainer, true);
    IsCheckLaXiangChouJiangPanel = IgnoreCaseTrue(localStorage::getItem(CheckKey()));
    if (SelfCheckBox* box = selfCheckBox.Get()) {
        box->SetEnable(true);
        box->SetSelected(IsCheckLaXiangChouJiangPanel);
        // Hooked up after the stored choice is restored, so the SetSelected above cannot write it
        // back through this callback.
        box->callback = CallBackFunctionWithInt(this, &LaXiangChouJiangPanel::SelfCheckBoxCallBack);
    }
}

void LaXiangChouJiangPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void LaXiangChouJiangPanel::SelfCheckBoxCallBack(int) {
    const SelfCheckBox* box = selfCheckBox.Get();
    IsCheckLaXiangChouJiangPanel = box && box->Selected();
    localStorage::setItem(CheckKey(), IsCheckLaXiangChouJiangPanel ? "True" : "False");
}

void LaXiangChouJiangPanel::Show(const EventParam&) {
    ScreenKit::Text(txtCoin, std::to_string(Coins()));
    // The coins follow every message, the cells only when a rebuild was asked for.
    if (!shuaxin) return;
    const LaXiangModel* m = LaXiangTables::Model();
    // Leaves the flag set, so the next message tries the rebuild again.
    if (!m) return;
    // Each cell copies its record, so the pointer into the model's list is not kept. Cells beyond
    // the last slot get null and hide.
    for (size_t i = 0; i < cells.size(); ++i)
        if (LaXiangChouJiangCell* c = cells[i].Get()) c->Create(i < m->choujiangs.size() ? &m->choujiangs[i] : nullptr);
    shuaxin = false;
}

void LaXiangChouJiangPanel::SendChouJiang() {
    // Takes the balance as it stands before the request goes out.
    LaXiangSpendReport::ArmDraw(Coins());
    LaXiangPacket pkt(LaXiangPacket::OPERATE_CHOUJIANG, 0);
    ScreenKit::Send(pkt);
}

void LaXiangChouJiangPanel::ClickBtn(plat::GameObject* btn) {
    if (!btn) return;
    if (btn == btnReset.Get()) {
        // The dialog may be answered after the panel is gone, so the callback holds a Ref and
        // tests it instead of using the bare pointer.
        plat::Ref<LaXiangChouJiangPanel> me(this);
        ScreenKit::Confirm("是否花费4000蜡像币重置？", plat::ObjRef(this), [me] {
            if (auto* p = me.Get()) p->OnResetConfirm();
        });
    } else if (btn == btnOne.Get()) {
        // Tested before the dialog opens, so with 499 coins only the tip appears. The reset tests
        // its own price after the confirmation, in OnResetConfirm.
        if (Coins() < kDrawCoins) {
            ScreenKit::Tip("蜡像币不足");
            return;
        }
        plat::Ref<LaXiangChouJiangPanel> me(this);
        ScreenKit::Confirm(IsCheckLaXiangChouJiangPanel ? "是否开始连续抽取藏品？" : "是否抽取当前剩余的所有藏品？",
                          plat::ObjRef(this), [me] {
                              auto* p = me.Get();
                              if (!p) return;
                              ScreenKit::Sound("6_LaXiangChouJiangReward");
                              p->lastLaXiang = Coins();
                              SendChouJiang();
                          });
    } else if (btn == groupYiJiHuo.Get()) {
        HideYiJiHuo();
    }
}

void LaXiangChouJiangPanel::OnResetConfirm() {
    if (Coins() < kResetCoins) {
        ScreenKit::Tip("蜡像币不足");
        return;
    }
    LaXiangPacket pkt(LaXiangPacket::OPERATE_RESET, 0);
    ScreenKit::Send(pkt);
    // Nothing is redrawn here; the next figure message finds the flag and rebuilds the cells.
    shuaxin = true;
    if (RedovEdaSDKHelper* sdk = RedovEdaSDKHelper::Instance) sdk->ReportCoinTrade("蜡像抽奖重置", "30", -kResetCoins, Coins());
}

void LaXiangChouJiangPanel::ShowEft(const EventParam&) {
    const DataPool* pool = DataPool::instance;
    if (!pool) return;
    // param1 tells the outcomes apart: 0 shows nothing, -1 opens the reward panel, and any other
    // value is the pos of the one drawn slot.
    const ResponseSuccessData& tip = pool->tipData;
    // Only a draw's own success is a prize; a refusal is the manager's tip.
    if (tip.requestId != LaXiangPacket::kPktId || tip.successType != 1 || tip.param1 == 0) return;
    if (tip.param1 == -1) {
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::LaXiangGetRewardPanel);
        if (auto* reward = go ? go->GetComponent<LaXiangGetRewardPanel>() : nullptr) {
            reward->IsCheckLaXiangChouJiangPanel = IsCheckLaXiangChouJiangPanel;
            reward->ShowLaXiangNum();
        }
        // Set before Show, which would otherwise refresh only the coins.
        shuaxin = true;
        Show(EventParam());
        // The emptied board comes after the result: it rebuilds the cells once more.
        shuaxin = true;
        return;
    }
    if (plat::GameObject* g = groupYiJiHuo.Get()) {
        // The overlay closes by a tap on itself, which needs its collider enabled.
        if (auto* box = g->GetComponent<plat::BoxCollider>()) box->SetEnabled(true);
        g->SetActive(true);
    }
    // Kept for HideYiJiHuo, which finds the drawn slot by it.
    pos = tip.param1;
    // Prizes are parted by '#' and their fields by '|'. From "x|4000036|1#y|7|2" this keeps
    // "x|4000036|1", and atoi then reads 4000036, stopping at the next '|'. Without a '#' the
    // whole text is the first prize; without a '|' the id stays 0.
    const std::string first = tip.param2.substr(0, tip.param2.find('#'));
    int32_t itemId = 0;
    const size_t a = first.find('|');
    if (a != std::string::npos) itemId = std::atoi(first.c_str() + a + 1);
    const StaticLaXiangVo* row = DropItem::GetLaXiangIdList(itemId) ? LaXiangTables::FigureByItem(itemId) : nullptr;
    const StaticHeroVo* hero = row ? LaXiangTables::Hero(row->templateId) : nullptr;
    // The overlay is reused from prize to prize, so each branch switches all four widgets: a
    // figure shows its picture and name, anything else the plain prize icon.
    if (hero) {
        SetTexture(imgHero, ResourceManager::GetHeroFull(hero->icon + "full"));
        SetTexture(imgHeroName, ResourceManager::GetHeroName(hero->icon));
        ScreenKit::Show(imgHero, true);
        ScreenKit::Show(imgHeroName, true);
        ScreenKit::Show(imgTxtlaxiang, true);
        ScreenKit::Show(dropIcon, false);
    } else {
        ScreenKit::Show(imgTxtlaxiang, false);
        ScreenKit::Show(imgHero, false);
        ScreenKit::Show(imgHeroName, false);
        ScreenKit::Show(dropIcon, true);
        if (DropItem* d = dropIcon.Get()) d->Create(first);
    }
}

void LaXiangChouJiangPanel::HideYiJiHuo() {
    ScreenKit::Show(groupYiJiHuo, false);
    // Only the drawn slot is refreshed; hidden cells are passed over, since their copied record
    // may be an old one.
    for (const auto& ref : cells)
        if (LaXiangChouJiangCell* c = ref.Get(); c && c->hasVo && c->choujiangVo.pos == pos) c->Update1();
    const LaXiangModel* m = LaXiangTables::Model();
    if (!m) return;
    // One slot short of its maximum, say 3 of 4, ends the method here. When all are full the board
    // has been refilled, and the flag lets the next message rebuild the tiles, including those
    // Update1 turned black.
    for (const LaXiangChouJiangVo& s : m->choujiangs)
        if (s.itemNum != s.maxNum) return;
    shuaxin = true;
    BasePanel::Show();
}
