/*
 * Mirrors the campaign screen's battle buttons under a full-size chat and forwards their clicks to
 * GameLevelPanel. Start sizes the background, has the chat layer fill the holder through a hook,
 * binds the buttons and subscribes to two events. ShowTitle and ChangeLianXuState then choose
 * which of the attack, continuous-challenge and cancel groups is visible, from the shared counter
 * in DataPool and the flags of GameLevelPanel. BtnClick switches the groups itself as well,
 * without waiting for an event.
 */
#include "campaign/level/ChatMaxPanel.h"

#include <cmath>

#include "campaign/level/ChatMaxPanelHooks.h"
#include "campaign/level/FubenModel.h"
#include "campaign/level/GameLevelPanel.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticGameLevelSaoDangPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"

ChatMaxPanelHooks ChatMaxPanelHooks::hooks;

namespace {
// Without a DataPool the result is -1, which fails both tests in ShowTitle: no cancel button and
// no counter text.
int Counter() { return DataPool::instance ? DataPool::instance->lianXuTiaoZhanTime : -1; }
} // namespace

void ChatMaxPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("chatPn", chatPn);
    v.Field("chatList", chatList);
    v.Field("numLianXu", numLianXu);
    v.Field("btnQuickBattle", btnQuickBattle);
    v.Field("btnGongLve", btnGongLve);
    v.Field("btnAttack", btnAttack);
    v.Field("btnLianXuTiaoZhan", btnLianXuTiaoZhan);
    v.Field("btnLianXuTiaoZhanCancel", btnLianXuTiaoZhanCancel);
    v.Field("objAttack", objAttack);
    v.Field("objLianXuTiaoZhan", objLianXuTiaoZhan);
    v.Field("objLianXuTiaoZhanCancel", objLianXuTiaoZhanCancel);
    v.Field("bg", bg);
    v.Field("topPoint", topPoint);
    v.Field("btmPoint", btmPoint);
}

int ChatMaxPanel::ListDepth() const { return chatList ? chatList->depth() : 0; }

void ChatMaxPanel::Start() {
    plat::GameObject* top = topPoint.Get();
    plat::GameObject* btm = btmPoint.Get();
    if (top && btm && bg && top->parent() && btm->parent()) {
        // Each anchor's y is added to its parent's, so that anchors under different parents can be
        // compared. With sums of 500 and -400 the background becomes 900 + 20 = 920 high.
        const float t = top->parent()->localPosition().y + top->localPosition().y;
        const float b = btm->parent()->localPosition().y + btm->localPosition().y;
        bg->SetHeight(int(std::trunc(t - b)) + 20);
    }
    AddRoleResPanel(260);
    // The hook is tested first: if no chat layer has registered, the holder keeps its placeholder.
    if (chatPn && ChatMaxPanelHooks::hooks.createChatPanel) {
        // The holder's placeholder text gives way to the strip.
        for (size_t i = 0; i < chatPn->childCount(); ++i) chatPn->GetChild(i)->SetActive(false);
        ChatMaxPanelHooks::hooks.createChatPanel(chatPn.Get(), topPoint.Get(), btmPoint.Get());
    }
    for (auto* b : {btnQuickBattle.Get(), btnGongLve.Get(), btnAttack.Get(), btnLianXuTiaoZhan.Get(),
                    btnLianXuTiaoZhanCancel.Get()})
        if (b) BindClick(b, "BtnClick", &ChatMaxPanel::BtnClick);
    if (EventCenter* ec = EventCenter::instance) {
        ec->AddListener(GameEventTypeDefine::ShowNextLevelTitle, CallBackFunctionWithObject(this, &ChatMaxPanel::ShowTitle));
        ec->AddListener(GameEventTypeDefine::ChangeLianXuState, CallBackFunctionWithObject(this, &ChatMaxPanel::ChangeLianXuState));
        listening_ = true;
    }
    // Must be set before ShowTitle, which reads the flags and the counter label through it.
    // Without a campaign screen, ShowTitle falls back to the attack button unless the counter is
    // above 1.
    gameLevelPanel = GameLevelPanel::instance;
    ShowTitle();
}

void ChatMaxPanel::OnDestroyed() {
    if (onCloseCallBack) onCloseCallBack();
    // Removal repeats the same event and method pairs that Start added; listening_ skips it when
    // Start never subscribed.
    if (listening_ && EventCenter::instance) {
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ShowNextLevelTitle, CallBackFunctionWithObject(this, &ChatMaxPanel::ShowTitle));
        EventCenter::instance->RemoveListener(GameEventTypeDefine::ChangeLianXuState, CallBackFunctionWithObject(this, &ChatMaxPanel::ChangeLianXuState));
    }
    listening_ = false;
    BasePanel::OnDestroyed();
}

void ChatMaxPanel::ShowTitle(const EventParam&) {
    GameLevelPanel* g = gameLevelPanel.Get();
    // A counter of 2 or more means the cancel group is shown alone. At 1 or below the choice falls
    // to the campaign screen's flags.
    if (Counter() > 1) {
        ScreenKit::Show(objAttack, false);
        ScreenKit::Show(objLianXuTiaoZhan, false);
        ScreenKit::Show(objLianXuTiaoZhanCancel, true);
    } else {
        ScreenKit::Show(objLianXuTiaoZhanCancel, false);
        const bool lianxu = g && (g->ifLianXu || g->inBossOrFuBenBattle);
        ScreenKit::Show(objLianXuTiaoZhan, lianxu);
        ScreenKit::Show(objAttack, !lianxu);
    }
    // This passes from a counter of 1 upwards, so at 1 the text is still copied although the
    // cancel group was hidden above.
    if (Counter() - 1 >= 0 && numLianXu && g && g->numLianXu) numLianXu->SetText(g->numLianXu->text());
}

void ChatMaxPanel::ChangeLianXuState(const EventParam&) {
    GameLevelPanel* g = gameLevelPanel.Get();
    // During a boss or dungeon battle the groups stay as they are; ShowTitle treats that battle
    // like a continuous challenge.
    if (!g || g->inBossOrFuBenBattle) return;
    ScreenKit::Show(objLianXuTiaoZhan, g->ifLianXu);
    ScreenKit::Show(objAttack, !g->ifLianXu);
}

void ChatMaxPanel::Quick() {
    const DataPool* pool = DataPool::instance;
    const FubenModel* f = pool ? pool->fubenModel.get() : nullptr;
    if (!f || f->guajiLevel < 21) return ScreenKit::Tip("通关1-20解锁");
    const StaticDataPool* t = StaticDataPool::instance;
    // Rows are keyed by the number of the coming quick battle: with 2 already used, row 3 gives
    // the price. A missing row means that no further battle can be bought today.
    const StaticGameLevelSaoDangVo* row =
        t && t->staticGameLevelSaoDangPool ? t->staticGameLevelSaoDangPool->GetStaticDataVo(f->saodangNum + 1) : nullptr;
    if (!row) return ScreenKit::Tip("今天快速战斗次数不足");
    // The answer arrives after this method has returned, when the panel may be closed, so the
    // callback holds a Ref and tests both it and the campaign screen before confirming.
    plat::Ref<ChatMaxPanel> self(this);
    if (UIManager* ui = UIManager::instance)
        ui->CreateConfirmPanel("消耗" + std::to_string(row->rmb) + "钻石,进行2小时快速战斗？",
                               CallBackFunctionWithObject::Keyed(this, 1, [self](const EventParam& p) {
                                   ChatMaxPanel* c = self.Get();
                                   if (GameLevelPanel* g = c ? c->gameLevelPanel.Get() : nullptr) g->ConFirmBattle(p);
                               }),
                               {}, {}, {}, "提示", "确认", "取消");
}

void ChatMaxPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    GameLevelPanel* g = gameLevelPanel.Get();
    // Buttons are told apart by object name, so renaming one in the template disconnects its
    // branch here.
    const std::string& name = button->name();
    if (name == "btnGongLve") {
        ScreenKit::Open(PANEL_ID::GongLvePanel);
    } else if (name == "btnQuickBattle") {
        Quick();
    } else if (name == "btnAttack") {
        ScreenKit::Show(objLianXuTiaoZhan, true);
        ScreenKit::Show(objAttack, false);
        if (g) g->AttackClick();
    } else if (name == "btnLianXuTiaoZhan") {
        ScreenKit::Show(objLianXuTiaoZhan, false);
        ScreenKit::Show(objLianXuTiaoZhanCancel, true);
        if (g) g->LianXuTiaoZhan();
        // Copied after LianXuTiaoZhan, so the label shows whatever text that call left on the
        // campaign screen.
        if (numLianXu && g && g->numLianXu) numLianXu->SetText(g->numLianXu->text());
    } else if (name == "btnLianXuTiaoZhanCancel") {
        if (g) g->LianXuTiaoZhanCancel();
        ScreenKit::Show(objLianXuTiaoZhanCancel, false);
        // Read after the cancel call, so the choice follows the flag as that call leaves it: the
        // continuous-challenge group during a boss or dungeon battle, otherwise the attack group.
        const bool boss = g && g->inBossOrFuBenBattle;
        ScreenKit::Show(objLianXuTiaoZhan, boss);
        ScreenKit::Show(objAttack, !boss);
    }
}
