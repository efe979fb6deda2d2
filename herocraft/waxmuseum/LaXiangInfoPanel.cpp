/*
 * Shows one wax figure and handles its activation, level-up, lock and strengthening. Create sets
 * the table row, and Show joins it with the model's record, again on each kPd message; ShowActive
 * adds what only an active figure has. Strengthening is a chain: TweenStep animates the bar and
 * sends one request, the reply calls RoundSendPkt, and that starts the next step while copies
 * last. The chain's flag and the saved power rise sit in RoleVo, outside the panel, so
 * StopQiangHua has to clear up whenever the tab changes or the panel goes.
 */
#include "herocraft/waxmuseum/LaXiangInfoPanel.h"

#include <nlohmann/json.hpp>

#include "core/EventCenter.h"
#include "core/RoleVo.h"
#include "core/TimeLine.h"
#include "core/Tools.h"
#include "hero/info/HeroZhongZu.h"
#include "hero/view/SpineHeroView.h"
#include "ui/panels/args/LevelUpAnimArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangModel.h"
#include "herocraft/waxmuseum/LaXiangPacket.h"
#include "herocraft/waxmuseum/LaXiangSpendReport.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "herocraft/waxmuseum/LaXiangUi.h"
#include "platform/runtime/Log.h"
#include "platform/widgets/UIPanel.h"
#include "startup/ResourceManager.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticLaXiangCostPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/panels/UIManager.h"
#include "ui/text/AITool.h"
#include "ui/widgets/SelectGroup.h"

using namespace LaXiangUi;

namespace {
constexpr float kZhanLiDelay = 0.6f;
constexpr float kEftTime = 1.5f;
// The highest tier. The tests for jie <= 14 and jie > 14 in this code express the same limit and
// must change with it.
constexpr int kMaxJie = 15;
const plat::Color kRed{1, 0, 0, 1};
} // namespace

void LaXiangInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("imgColor", imgColor);
    v.Field("bg", bg);
    v.Field("txtName", txtName);
    v.Field("s0", s0);
    v.Field("s1", s1);
    v.Field("s2", s2);
    v.Field("radioGroup", radioGroup);
    v.Field("groupLevel", groupLevel);
    v.Field("groupTuPo", groupTuPo);
    v.Field("groupAdd", groupAdd);
    v.Field("txtLevel", txtLevel);
    v.Field("imgProgress", imgProgress);
    v.Field("imgJihuo", imgJihuo);
    v.Field("txtLaXiangNum", txtLaXiangNum);
    v.Field("btnQiangHua", btnQiangHua);
    v.Field("groupCost", groupCost);
    v.Field("txtNext", txtNext);
    v.Field("txtTuPoAdd", txtTuPoAdd);
    v.Field("txtCostJinBi", txtCostJinBi);
    v.Field("txtCostJiBan", txtCostJiBan);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("txtJie", txtJie);
    v.Field("txtAdd", txtAdd);
    v.Field("tsHero", tsHero);
    v.Field("lveUpTrs", lveUpTrs);
    v.Field("txtStar6", txtStar6);
    v.Field("txtJie6", txtJie6);
    v.Field("imgAdd", imgAdd);
    v.Field("imgPt0", imgPt0);
    v.Field("imgPt1", imgPt1);
    v.Field("tw", tw);
    v.Field("tupoObj", tupoObj);
    v.Field("groupEft", groupEft);
    v.Field("imgSuo", imgSuo);
}

void LaXiangInfoPanel::OnCreated() {
    BasePanel::OnCreated();
    auto record = [](const std::vector<plat::Ref<plat::UILabel>>& labels, std::vector<plat::Color>& out) {
        out.clear();
        for (const auto& l : labels) {
            // A missing label still adds an entry, so that each colour keeps the index of its
            // label.
            const plat::Color c = l ? l.Get()->color() : plat::Color::White();
            out.push_back({c.r, c.g, c.b, 1});
        }
    };
    // The colours have to be taken before Show first tints the labels; later the grey would be
    // recorded as the original.
    record(txtStar6, star6Color);
    record(txtJie6, jie6Color);
    // One listener object is kept for the panel's whole life, so that adding and removing on the
    // bus refer to the same one. The Ref makes a late event harmless once the panel is gone.
    roundListener_ = CallBackFunctionWithObject::Keyed(this, 1, [ref = plat::Ref<LaXiangInfoPanel>(this)](const EventParam& e) {
        if (LaXiangInfoPanel* p = ref.Get()) p->Dispatch("RoundSendPkt", [&] { p->RoundSendPkt(e); });
    });
}

void LaXiangInfoPanel::Start() {
    BasePanel::Start();
    if (SelectGroup* g = radioGroup.Get()) {
        g->callBack = CallBackFunctionWithInt(this, &LaXiangInfoPanel::radioChangeHandler);
        g->SetIndex(0);
    }
    radioChangeHandler(0);
    for (plat::GameObject* go : {btnLevelUp.Get(), btnQiangHua.Get(), groupEft.Get(), imgJihuo.Get(),
                                 imgSuo ? imgSuo.Get()->gameObject() : nullptr})
        if (go) BindClick(go, "ClickBtn", &LaXiangInfoPanel::ClickBtn);
    ScreenKit::Show(groupLevel, true);
    ScreenKit::Show(groupTuPo, false);
    ScreenKit::Show(groupAdd, false);
    // This only covers later messages; the first drawing comes from Create.
    listeners_.Add(LaXiangModel::kPd, RefCallback(this, &LaXiangInfoPanel::Show));
}

void LaXiangInfoPanel::OnDestroyed() {
    listeners_.RemoveAll();
    // Without this the running chain would leave its bus listener, its unfinished tween and the
    // flag in RoleVo behind.
    StopQiangHua();
    BasePanel::OnDestroyed();
}

void LaXiangInfoPanel::Create(const StaticLaXiangVo& row) {
    // Only the address is kept, so the row must outlive the panel; a row of the static table fits,
    // a local copy does not.
    staticVo = &row;
    Show(EventParam());
}

void LaXiangInfoPanel::radioChangeHandler(int tab) {
    if (tab >= 0 && tab <= 2) {
        ScreenKit::Show(groupLevel, tab == 0);
        ScreenKit::Show(groupTuPo, tab == 1);
        ScreenKit::Show(groupAdd, tab == 2);
    }
    // Every tab change ends a running chain, even one to an index outside 0 to 2, which leaves the
    // groups alone.
    StopQiangHua();
}

void LaXiangInfoPanel::RefreshRecord() {
    const LaXiangModel* m = LaXiangTables::Model();
    // Looked up anew for each redraw, tap and reply, so that decisions rest on the model's present
    // record. Null means the player doesn't have this partner.
    laxiangVo = m && staticVo ? m->GetLaXiang(staticVo->templateId) : nullptr;
}

void LaXiangInfoPanel::Show(const EventParam&) {
    if (!staticVo) return;
    const StaticLaXiangVo& row = *staticVo;
    RefreshRecord();
    staticHeroVo = LaXiangTables::Hero(row.templateId);
    // The hero model is made once and kept; a redraw after each message would otherwise stack
    // another on the holder.
    if (!heroView && tsHero) {
        plat::GameObject* go = Tools::CreateSceneObject("UI/BattlePanel/SpineActiveView", tsHero.Get(), {0, 0, 0}, {1, 1, 1});
        if (SpineHeroView* view = go ? go->GetComponent<SpineHeroView>() : nullptr) {
            view->Create(row.templateId, -1, -1);
            const plat::UIPanel* own = gameObject()->GetComponent<plat::UIPanel>();
            // Its draw order is set relative to this panel's own depth, so it stays right wherever
            // the panel sits in the stack.
            view->ChangeRanderQ((own ? own->depth() : 0) + 4);
            heroView = plat::Ref<SpineHeroView>(view);
        }
    }
    if (staticHeroVo) ScreenKit::Text(txtName, staticHeroVo->heroName);
    if (!txtJie6.empty()) ScreenKit::Text(txtJie6.back(), LaXiangTables::Num(row.maxJieAtt.startValue) + "%");
    if (!txtStar6.empty()) ScreenKit::Text(txtStar6.back(), LaXiangTables::Num(row.maxStarAtt.startValue) + "%");
    if (staticHeroVo) {
        if (plat::UITexture* t = bg.Get()) {
            const AssetPtr a = ResourceManager::GetBigPic(HeroZhongZu::GetZhongZuBg(HeroZhongZu::BgRace(row.templateId, staticHeroVo->zhongzu)));
            if (a) t->SetTexture(a->name);
        }
        static const char* letters[] = {"b", "b", "a", "s", "ss", "sss"};
        // The range test keeps the index within the six letters. Colours 1 and 2 share "b", 3
        // gives "a" and 6 gives "sss".
        if (plat::UISprite* s = imgColor.Get(); s && staticHeroVo->color >= 1 && staticHeroVo->color <= 6) {
            s->SetSpriteName(letters[staticHeroVo->color - 1]);
            s->MakePixelPerfect();
        }
    }
    // Dots, tint and texts start from the inactive look; ShowActive turns on what applies.
    // Otherwise marks from an earlier state could remain.
    ScreenKit::Show(imgPt0, false);
    ScreenKit::Show(imgPt1, false);
    const int32_t copies = LaXiangTables::BagNum(row.itemId);
    ScreenKit::Text(txtLaXiangNum, "1/" + std::to_string(copies));
    Tint(imgAdd, kBlack);
    if (laxiangVo && laxiangVo->open) {
        ShowActive(*laxiangVo);
    } else {
        for (const auto& l : txtJie6) Tint(l, kGrey);
        for (const auto& l : txtStar6) Tint(l, kGrey);
        ScreenKit::Text(txtLevel, "Lv.0");
        if (!row.levelUpAtt.empty()) ScreenKit::Text(txtAdd, "0%");
        ScreenKit::Text(txtCostJinBi, "0");
        ScreenKit::Text(txtCostJiBan, "0");
        ScreenKit::Text(txtNext, "无");
        ScreenKit::Text(txtTuPoAdd, "无");
    }
    // At most one of the two activation marks is visible: groupEft when the known figure can be
    // activated now, imgJihuo when the partner or the copy is missing. An active figure shows
    // neither.
    ScreenKit::Show(groupEft, laxiangVo && !laxiangVo->open && copies > 0);
    ScreenKit::Show(imgJihuo, !laxiangVo || (!laxiangVo->open && copies == 0));
    if (plat::UISprite* suo = imgSuo.Get()) {
        // The lock needs an owned partner and a reincarnation count above 7.
        suo->gameObject()->SetActive(laxiangVo != nullptr && LaXiangTables::ZhuanShen() > 7);
        if (laxiangVo) suo->SetSpriteName(laxiangVo->suo ? "btn_suo" : "btn_suo2");
    }
}

void LaXiangInfoPanel::ShowActive(const LaXiangVo& vo) {
    const StaticLaXiangVo& row = *staticVo;
    // ClickQiangHua disables the button while a step runs, and the redraw after the reply gives it
    // back. If the chain goes on, RoundSendPkt disables it once more.
    ScreenKit::Clickable(btnQiangHua, true);
    const bool copy = LaXiangTables::BagNum(row.itemId) > 0;
    ScreenKit::Show(imgPt0, copy && vo.jie <= 14);
    ScreenKit::Show(imgPt1, copy && vo.jie <= 14);
    if (vo.jie6) Tint(imgAdd, kWhite);
    // A reached bonus gets its recorded colour back, otherwise the label is grey. The size test
    // covers a label without a recorded colour.
    for (size_t i = 0; i < txtJie6.size(); ++i) Tint(txtJie6[i], vo.jie6 && i < jie6Color.size() ? jie6Color[i] : kGrey);
    if (vo.star6) Tint(imgAdd, kWhite);
    for (size_t i = 0; i < txtStar6.size(); ++i) Tint(txtStar6[i], vo.star6 && i < star6Color.size() ? star6Color[i] : kGrey);
    ScreenKit::Text(txtJie, std::to_string(vo.jie));
    // The bonus grows in a straight line with the level: startValue 5, growValue 0.5 and level 10
    // give "+10%".
    for (const auto& att : row.levelUpAtt)
        ScreenKit::Text(txtAdd, "+" + LaXiangTables::Num(att.startValue + att.growValue * float(vo.level)) + "%");
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(vo.level));
    // These zeros stay visible when the cost table has no row for this level.
    ScreenKit::Text(txtCostJinBi, "0");
    ScreenKit::Text(txtCostJiBan, "0");
    staticCostVo = LaXiangTables::Cost(row.levelUpId, vo.level);
    if (staticCostVo) {
        ScreenKit::Text(txtCostJinBi, std::to_string(staticCostVo->jiban));
        ScreenKit::Text(txtCostJiBan, std::to_string(staticCostVo->gold));
    }
    // The steps of earlier tiers, counted as on the board: jie 3 and progress 1 give 3 + 1 = 4
    // times growValue on top of startValue.
    const int32_t t = vo.jie >= 1 ? vo.jie * (vo.jie - 1) / 2 : 0;
    std::string next;
    for (const auto& att : row.tupoAtt)
        next += "全体伙伴增加" + AITool::GetAttributeDesc(att.type) +
                LaXiangTables::Num(att.startValue + att.growValue * float(t + vo.progress)) + "\n";
    ScreenKit::Text(txtNext, next);
    ScreenKit::Text(txtTuPoAdd, "蜡像等级上限+" + std::to_string(row.addLevel));
    ShowSteps(vo);
}

void LaXiangInfoPanel::ShowSteps(const LaXiangVo& vo) {
    // The marks of the last drawing go first, since each tier has a different number of them.
    if (plat::GameObject* holder = groupCost.Get()) Tools::ClearTransFormChild(holder);
    // A tier takes jie + 1 steps. Jie 3 gives four marks, at 106, 212, 318 and 424, and the one
    // equal to the progress is red. TweenStep also reads maxCost, so this must have run before it.
    maxCost = vo.jie + 1;
    plat::UISprite* bar = imgProgress.Get();
    // At jie 15 maxCost is 16: no further tier exists, so the bar is full and has no marks.
    if (maxCost > kMaxJie) {
        if (bar) bar->SetWidth(kFullWidth);
        return;
    }
    for (int32_t i = 1; i <= maxCost && groupCost && tupoObj; ++i) {
        plat::GameObject* mark = Tools::CreateSceneObjectByObject(tupoObj.Get(), groupCost.Get(),
                                                                  {float(i) / float(maxCost) * 424.0f, 0, 0}, {1, 1, 1});
        if (!mark) continue;
        if (auto* s = mark->GetComponentInChildren<plat::UISprite>(true)) s->SetEnabled(true);
        if (auto* l = mark->GetComponentInChildren<plat::UILabel>(true)) {
            l->SetEnabled(true);
            l->SetText(std::to_string(i));
            l->SetColor(i == vo.progress ? kRed : kBlack);
        }
        mark->SetActive(true);
    }
    // TweenStep uses the same formula with progress + 1. Keep them alike, or the bar jumps when
    // the redraw follows the animation.
    if (bar) bar->SetWidth(kFullWidth / maxCost * vo.progress);
}

void LaXiangInfoPanel::ClickBtn(plat::GameObject* btn) {
    if (!btn || !staticVo) return;
    // The handlers below read laxiangVo without looking it up themselves, so it is refreshed
    // before any of them runs.
    RefreshRecord();
    const std::string& name = btn->name();
    const int32_t copies = LaXiangTables::BagNum(staticVo->itemId);
    if (name == "btnLevelUp") {
        ClickLevelUp();
    } else if (name == "btnQiangHua") {
        ClickQiangHua();
    } else if (name == "groupEft" || name == "imgJihuo") {
        // Both marks lead to activation. No test for an active figure is needed, as Show hides
        // both marks for one. The missing partner is reported before the missing copy.
        if (!laxiangVo) return ScreenKit::Tip("你还未拥有这个伙伴");
        if (copies == 0) return ScreenKit::Tip("缺少蜡像");
        ScreenKit::Sound("23_LaXiangJiHuoTuPo");
        LaXiangPacket pkt(LaXiangPacket::OPERATE_JIHUO, staticVo->templateId);
        ScreenKit::Send(pkt);
    } else if (name == "imgSuo") {
        if (!laxiangVo) return;
        const std::string shown = txtName ? txtName.Get()->text() : std::string();
        // The tip names the state the tap leads to, so it is the opposite of the present suo. It
        // appears at once, without waiting for the reply.
        ScreenKit::Tip(shown + (laxiangVo->suo ? "已解锁。" : "已锁定，不会出现在超级蜡像馆内。"));
        LaXiangPacket pkt(LaXiangPacket::OPERATE_SUO, laxiangVo->id);
        ScreenKit::Send(pkt);
    }
}

void LaXiangInfoPanel::ClickLevelUp() {
    const LaXiangVo* vo = laxiangVo;
    if (!vo) return ScreenKit::Tip("你还未拥有这个伙伴");
    if (vo->level == 201) return ScreenKit::Tip("蜡像已满阶");
    if (!vo->open) return ScreenKit::Tip(LaXiangTables::BagNum(staticVo->itemId) > 0 ? "蜡像未激活" : "缺少蜡像");
    // Each tier opens 20 more levels: at jie 2 the level stops at (2 + 1) * 20 = 60 until the
    // figure is raised to the next tier.
    if (vo->level >= (vo->jie + 1) * 20) return ScreenKit::Tip(vo->level == 200 ? "蜡像已满级" : "突破到下一阶可继续升级");
    const StaticLaXiangCostVo* cost = LaXiangTables::Cost(staticVo->levelUpId, vo->level);
    // Without a cost row the price is unknown, so the request is held back and the gap is logged.
    if (!cost) {
        plat::Log::Error("LaXiangCost: no row for cost " + std::to_string(staticVo->levelUpId) + " level " +
                         std::to_string(vo->level) + "; the level-up is not sent");
        return;
    }
    const RoleVo* role = LaXiangTables::Role();
    // A missing role is treated like a shortage, which also protects the gold test on the next
    // line.
    if (!role || role->jiban < cost->jiban) return ScreenKit::Tip("羁绊不足");
    if (role->gold < cost->gold) return ScreenKit::Tip("金币不足");
    ScreenKit::Sound("24_LaXiangLevelUp");
    LaXiangPacket pkt(LaXiangPacket::OPERATE_LEVELUP, staticVo->templateId);
    ScreenKit::Send(pkt);
    LaXiangSpendReport::ArmLevelUp({{"蜡像升级", 1, -int64_t(cost->gold)}, {"蜡像升级", 18, -int64_t(cost->jiban)}});
    // The effect starts right after sending; the new level appears only when a kPd message redraws
    // the panel.
    AddLaXiangLeveUpEft();
}

void LaXiangInfoPanel::ClickQiangHua() {
    const LaXiangVo* vo = laxiangVo;
    const int32_t copies = LaXiangTables::BagNum(staticVo->itemId);
    if (!vo) return ScreenKit::Tip("你还未拥有这个伙伴");
    if (!vo->open) return ScreenKit::Tip(copies > 0 ? "蜡像未激活" : "缺少蜡像");
    if (vo->jie >= kMaxJie) return ScreenKit::Tip("蜡像已满阶");
    if (copies == 0) return ScreenKit::Tip("缺少蜡像");
    ScreenKit::Sound("23_LaXiangJiHuoTuPo");
    // Locks the button until the next redraw, so that a second tap can't start another step while
    // this one is animating.
    ScreenKit::Clickable(btnQiangHua, false);
    TweenStep(true);
}

// Runs one step of the chain: the bar grows to the next mark, and only when it gets there is the
// request sent. Callers must have refreshed laxiangVo and checked the copies. armChain is true
// just for the player's tap; later steps pass false, so they never set again a flag that
// StopQiangHua has cleared.
void LaXiangInfoPanel::TweenStep(bool armChain) {
    const int32_t progress = laxiangVo ? laxiangVo->progress : 0;
    // With maxCost 4 and progress 1 the bar goes to two quarters of the full width. The max avoids
    // a division by zero if ShowSteps has not set maxCost yet.
    const int width = kFullWidth / std::max(1, maxCost) * (progress + 1);
    auto step = [this, armChain] {
        // The flag is set when the animation ends, not at the tap. A chain stopped during its
        // first step has therefore sent nothing and has no rise to show.
        if (armChain)
            if (RoleVo* role = LaXiangTables::Role()) role->ifLianXuUp = true;
        // Listening starts before the packet is sent, so the reply can't be missed, and
        // roundListening_ keeps the listener from being added twice.
        if (EventCenter* bus = EventCenter::instance; bus && !roundListening_) {
            bus->AddListener(LaXiangModel::kPd, roundListener_);
            roundListening_ = true;
        }
        LaXiangPacket pkt(LaXiangPacket::OPERATE_TUPO, staticVo->templateId);
        ScreenKit::Send(pkt);
    };
    plat::UISprite* bar = imgProgress.Get();
    // Without a bar there is nothing to wait for, and the request goes out at once.
    if (!bar) return step();
    const float duration = tw ? tw.Get()->duration : kTweenTime;
    plat::TweenWidth* t = plat::TweenWidth::Begin(bar->gameObject(), duration, width);
    // tw first supplies the duration set in the layout and then holds the running tween, which is
    // how StopQiangHua finds a step to cancel.
    tw = plat::Ref<plat::TweenWidth>(t);
    t->SetOnFinished(step, plat::ObjRef(this));
}

void LaXiangInfoPanel::RoundSendPkt(const EventParam&) {
    // The listener serves one reply only; TweenStep adds it again for the next step. Left in
    // place, it would treat any later kPd message as the end of a step.
    if (EventCenter* bus = EventCenter::instance; bus && roundListening_) bus->RemoveListener(LaXiangModel::kPd, roundListener_);
    roundListening_ = false;
    if (!staticVo) return;
    RefreshRecord();
    const LaXiangVo* vo = laxiangVo;
    const int32_t copies = LaXiangTables::BagNum(staticVo->itemId);
    if (!vo || (!vo->open && copies == 0)) return;
    plat::Ref<LaXiangInfoPanel> self(this);
    auto later = [self] {
        if (LaXiangInfoPanel* p = self.Get()) p->SpecialShowZhanLiAni();
    };
    // The chain ends at the top tier or when the bag has no copy left. Both ends show the power
    // rise after a short delay, and SpecialShowZhanLiAni then clears the flag.
    if (vo->jie > 14) {
        ScreenKit::Tip("蜡像已满阶");
        ScreenKit::After(kZhanLiDelay, plat::ObjRef(this), later);
    } else if (copies > 0) {
        const RoleVo* role = LaXiangTables::Role();
        // A cleared flag means that the chain was stopped in the meantime, so no further copy is
        // spent.
        if (!role || !role->ifLianXuUp) return;
        ScreenKit::Clickable(btnQiangHua, false);
        TweenStep(false);
    } else {
        ScreenKit::After(kZhanLiDelay, plat::ObjRef(this), later);
    }
}

// Ends the chain at any stage and may be called when none runs: the listener, the unfinished tween
// and the flag are each tested on their own. Requests already sent are not taken back.
void LaXiangInfoPanel::StopQiangHua() {
    if (EventCenter* bus = EventCenter::instance; bus && roundListening_) bus->RemoveListener(LaXiangModel::kPd, roundListener_);
    roundListening_ = false;
    // A step still animating is dropped with its request, and the button takes taps again.
    if (plat::TweenWidth* t = tw.Get(); t && !t->onFinished.empty()) {
        t->onFinished.clear();
        t->SetEnabled(false);
        ScreenKit::Clickable(btnQiangHua, true);
    }
    RoleVo* role = LaXiangTables::Role();
    // Start, tab changes and closing all come through here, so without a running chain it ends at
    // this point and no animation is scheduled.
    if (!role || !role->ifLianXuUp) return;
    role->ifLianXuUp = false;
    // The panel's waiting events are dropped before the new delay is set up; in the other order
    // the removal could take the new one as well.
    if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEventByOwner(plat::ObjRef(this));
    plat::Ref<LaXiangInfoPanel> self(this);
    ScreenKit::After(kZhanLiDelay, plat::ObjRef(this), [self] {
        if (LaXiangInfoPanel* p = self.Get()) p->SpecialShowZhanLiAni();
    });
}

void LaXiangInfoPanel::SpecialShowZhanLiAni() {
    RoleVo* role = LaXiangTables::Role();
    if (!role) return;
    // Cleared even when there is no rise to show, as this is where a chain that ran to its natural
    // end gives up the flag.
    role->ifLianXuUp = false;
    if (role->saveZhanLi == 0) return;
    const int32_t rise = role->saveZhanLi;
    // The saved rise is emptied before the animation opens, so a second call finds zero and the
    // same rise isn't shown twice.
    role->saveZhanLi = 0;
    ScreenKit::Open(LevelUpAnimArgs{rise});
}

void LaXiangInfoPanel::AddLaXiangLeveUpEft() {
    ScreenKit::PlayEffect(lveUpTrs.Get(), "Effects/shengji/laxiangshengji", kEftTime);
}
