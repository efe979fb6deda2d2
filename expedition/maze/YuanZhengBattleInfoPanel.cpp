/*
 * Runs a fight node: it draws both line-ups with their hp and offers to start, continue, reset or
 * collect. Draw derives five flags from the model and the event, and the click handler relies on
 * them to refuse, warn or send. Sending a packet changes nothing in the model here; the maze
 * response or the line-up message brings a new Draw, which recomputes the flags and refreshes the
 * buttons.
 */
#include "expedition/maze/YuanZhengBattleInfoPanel.h"

#include <string>

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengHeroCell.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "ui/widgets/ScreenKit.h"
#include "startup/config/StaticHeroPool.h"

void YuanZhengBattleInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtName", txtName);
    v.Field("txtOwnName", txtOwnName);
    v.Field("txtZhanLi", txtZhanLi);
    v.Field("txtZhanLiMe", txtZhanLiMe);
    v.Field("txtTime", txtTime);
    v.Field("headIcon", headIcon);
    v.Field("heros", heros);
    v.Field("enemys", enemys);
    for (auto [n, r] : {std::pair{"btnStart", &btnStart}, {"btnContinue", &btnContinue}, {"btnGet", &btnGet},
                        {"btnReset", &btnReset}, {"btnDamage", &btnDamage}, {"btnBuZhen", &btnBuZhen}, {"btnBuff", &btnBuff},
                        {"btnInfo", &btnInfo}, {"btnWin", &btnWin}, {"groupInfo", &groupInfo}, {"buzhenPt", &buzhenPt}})
        v.Field(n, *r);
    v.Field("twInfo", twInfo);
}

void YuanZhengBattleInfoPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnStart, &btnContinue, &btnGet, &btnReset, &btnDamage, &btnBuZhen, &btnBuff, &btnInfo, &groupInfo})
        BindClick(b->Get(), "BtnClick", &YuanZhengBattleInfoPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &YuanZhengBattleInfoPanel::Show));
    listeners_.Add(YuanZhengModel::kPdBuZhen, RefCallback(this, &YuanZhengBattleInfoPanel::Show));
    // The tween is held at its start and its two ends are saved, because BtnClick overwrites
    // t->from and t->to on every open and close.
    if (plat::TweenScale* t = twInfo.Get()) {
        t->ResetToBeginning();
        t->SetEnabled(false);
        from = t->from;
        to = t->to;
    }
}

void YuanZhengBattleInfoPanel::Draw() {
    // Ends the lock that Fight puts on the start button, even when no model or event is found
    // below.
    ScreenKit::Clickable(btnStart.Get(), true);
    const YuanZhengModel* m = MazeUi::Model();
    const YuanZhengEventVo* e = eventVo();
    if (!m || !e) return;
    const int type = Type();
    if (type == 1 || type == 7 || type == 11) ScreenKit::Text(txtTitle, "普通战斗");
    if (type == 2 || type == 8 || type == 12) ScreenKit::Text(txtTitle, "精英战斗");
    const DataPool* pool = DataPool::instance;
    ScreenKit::Text(txtName, e->name);
    ScreenKit::Text(txtOwnName, pool ? pool->roleVo.roleName : std::string());
    if (const StaticHeroVo* row = MazeUi::HeroRow(pool ? pool->roleVo.templateId : 0)) ScreenKit::HeroIcon(headIcon, row->icon);
    ScreenKit::Text(txtZhanLi, std::to_string(e->zhanli));
    ScreenKit::Text(txtZhanLiMe, std::to_string(m->zhanli));
    // Shows the resets left: resetBattleTime 1 gives "2/3".
    ScreenKit::Text(txtTime, std::to_string(3 - m->resetBattleTime) + "/3");

    // ifDead and ifWeiBuZhen start true and are cleared by the first living hero and the first
    // filled slot; ifHurt starts false and is set by any slot that cannot fight. They must be
    // reset on each draw, or an earlier line-up would still count.
    ifDead = true;
    ifHurt = false;
    ifWeiBuZhen = true;
    for (size_t i = 0; i < m->zhenrong.size(); ++i) {
        const int32_t index = m->zhenrong[i];
        if (i < heros.size())
            if (YuanZhengHeroCell* c = heros[i].Get()) c->Create(index, true, false);
        if (index != 0) ifWeiBuZhen = false;
    }
    // An empty line-up skips this loop and leaves ifDead true, which is why BtnClick tests
    // ifWeiBuZhen first.
    if (!ifWeiBuZhen)
        for (int32_t index : m->zhenrong) {
            // A negative place means the slot's value is not in the roster; such a slot counts as
            // hurt and never as alive.
            const int place = m->RosterPlace(index);
            const int32_t hp = YuanZhengModel::At(m->hps, place);
            if (place >= 0 && hp > 0) ifDead = false;
            if (place < 0 || hp == 0) ifHurt = true;
        }

    // ifWin holds until an enemy with hp is found, ifStart until a real enemy is found fallen. Two
    // enemies with hp 0 and 50 clear both, so Continue shows; 80 and 50 keep ifStart, so Start
    // shows; 0 and 0 keep ifWin.
    ifWin = true;
    ifStart = true;
    for (size_t k = 0; k < e->templateIds.size(); ++k) {
        // An enemy without an hp entry counts as fallen.
        const int32_t hp = k < e->hps.size() ? e->hps[k] : 0;
        if (k < enemys.size()) {
            if (YuanZhengHeroCell* c = enemys[k].Get()) c->CreateEnemy(e->templateIds[k], hp);
        }
        if (hp > 0) ifWin = false;
        // A template id of 0 is an empty place, so its missing hp does not mean the fight has
        // begun.
        if (hp < 1 && e->templateIds[k] != 0) ifStart = false;
    }
    // Cells beyond the enemy list are cleared, so no enemy from an earlier draw stays visible.
    for (size_t k = e->templateIds.size(); k < enemys.size(); ++k)
        if (YuanZhengHeroCell* c = enemys[k].Get()) c->CreateEnemy(0, 0);
    ScreenKit::Show(btnStart, ifStart && !ifWin);
    ScreenKit::Show(btnContinue, !ifStart && !ifWin);
    ScreenKit::Show(btnWin, ifWin);
    MazeUi::Grey(btnGet.Get(), m->battleNum < 1);
    MazeUi::Grey(btnDamage.Get(), m->battleNum < 1);

    ScreenKit::Show(buzhenPt, MazeUi::BuZhenHint());
}

// Sends the battle request and locks the start button until the next Draw, so a second tap cannot
// send it again.
void YuanZhengBattleInfoPanel::Fight() {
    YuanZhengPacket pkt(YuanZhengPacket::OPERATE_BATTLE);
    ScreenKit::Send(pkt);
    ScreenKit::Clickable(btnStart.Get(), false);
}

void YuanZhengBattleInfoPanel::BtnClick(plat::GameObject* go) {
    const YuanZhengModel* m = MazeUi::Model();
    if (!go || !m) return;
    const std::string& n = go->name();
    plat::ObjRef self(gameObject());
    if (n == "btnStart" || n == "btnContinue") {
        // The order matters: empty line-up, then all fallen, then the warning. With one hero alive
        // and one fallen, ifDead is false and ifHurt true, so the player is asked first; a fully
        // living line-up fights at once.
        if (ifWeiBuZhen) return ScreenKit::Tip("阵容为空，请前往布阵");
        if (ifDead) return ScreenKit::Tip("伙伴已全部阵亡,请前往布阵");
        if (!ifHurt) return Fight();
        plat::Ref<YuanZhengBattleInfoPanel> ref(this);
        // The dialog may outlive this panel, so the callback goes through a Ref and does nothing
        // once the panel is gone.
        ScreenKit::Confirm("您当前阵容未满6人，是否确定挑战？", self, [ref] {
            if (auto* p = ref.Get()) p->Fight();
        });
    } else if (n == "btnReset") {
        // Three resets are allowed: counts 0 to 2 pass and 3 is refused, matching the "0/3" shown
        // then.
        if (m->resetBattleTime > 2) return ScreenKit::Tip("重置次数已用完");
        ScreenKit::Confirm(ifWin ? "是否重置回未战斗状态？" : "战斗未胜利，重来时将不会产生战斗记录，确定重来一次吗？", self, [] {
            YuanZhengPacket pkt(YuanZhengPacket::OPERATE_RESTART_BATTLE);
            ScreenKit::Send(pkt);
        });
    } else if (n == "btnGet") {
        // Returns without a tip; Draw already greys this button while no battle has been fought.
        if (m->battleNum < 1) return;
        plat::Ref<YuanZhengBattleInfoPanel> ref(this);
        ScreenKit::Confirm("确定领取奖励并结束当前事件？", self, [ref] {
            YuanZhengPacket pkt(YuanZhengPacket::OPERATE_BATTLE_GETREWARD);
            ScreenKit::Send(pkt);
            // The panel stays until the reward arrives; the reward panel closes it.
            if (auto* p = ref.Get()) ScreenKit::Clickable(p->btnCloseBg.Get(), false);
        });
    } else if (n == "btnDamage") {
        if (m->battleNum < 1) return ScreenKit::Tip("战斗一次之后可以查看战损报告");
        ScreenKit::Open(PANEL_ID::YuanZhengDamageInfoPanel);
    } else if (n == "btnBuZhen") {
        ScreenKit::Open(PANEL_ID::YuanZhengBuZhenPanel);
    } else if (n == "btnBuff") {
        ScreenKit::Open(PANEL_ID::YuanZhengBuffPanel);
    } else if (n == "btnInfo" || n == "groupInfo") {
        const bool opening = n == "btnInfo";
        if (opening) ScreenKit::Show(groupInfo, true);
        if (plat::TweenScale* t = twInfo.Get()) {
            // Opening plays the saved ends forward and closing plays them swapped. Using the saved
            // values rather than the tween's current ones keeps the direction right after repeated
            // clicks.
            t->from = opening ? from : to;
            t->to = opening ? to : from;
            t->ResetToBeginning();
            t->PlayForward();
        }
    }
}

void YuanZhengBattleInfoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // The line's state is read while the node is still at hand, before the base teardown.
    if (LineOver()) MazeUi::RaiseBarUpdate();
    BasePanel::OnDestroyed();
}
