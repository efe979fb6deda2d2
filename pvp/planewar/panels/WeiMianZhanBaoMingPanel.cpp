/*
 * Runs the mode's hub: it works out the season's phase from server time, counts down to the end of
 * that phase, routes the buttons and lights the dots. Start lays out the buttons, draws what the
 * model already holds and asks for the season; later model messages redraw through ShowView.
 * Update refreshes the countdown, and the phase is worked out again once the stored targetTime has
 * passed. Two UpdateRedPoint overloads split the dots: the one taking an event follows messages,
 * the one without arguments handles the line-up dot. What the player has already looked at is
 * remembered in localStorage under account keys.
 */
#include "pvp/planewar/panels/WeiMianZhanBaoMingPanel.h"

#include <vector>

#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/Tools.h"
#include "core/localStorage.h"
#include "ui/widgets/ScreenKit.h"
#include "hub/reddot/RedPointTool.h"
#include "pvp/planewar/model/WeiMianZhanModel.h"
#include "pvp/planewar/finals/WeiMianZhanYaZhuPanel.h"
#include "pvp/planewar/panels/WeiMianZhanBuZhenPanel.h"
#include "pvp/planewar/panels/WeiMianZhanUi.h"
#include "ui/text/AITool.h"
#include "ui/widgets/UITool.h"

namespace {

// Entry 0 is padding, so evening k reads entry k. An evening is over at its start plus this many
// bout durations.
constexpr int kBoutsOf[7] = {0, 6, 6, 5, 5, 5, 5}; // bouts of finals evenings 1 to 6
const char* kNotSignedUp = "您还没有报名本次位面战";

// Empty while there is no data pool.
std::string RoleId() { return DataPool::instance ? DataPool::instance->roleVo.roleId : std::string(); }

void SetLocal(plat::GameObject* go, plat::Vec3 pos) {
    if (go) go->SetLocalPosition(pos);
}

} // namespace

void WeiMianZhanBaoMingPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("txtDesc", txtDesc);
    v.Field("txtTime", txtTime);
    v.Field("txtTarget", txtTarget);
    v.Field("imgHeadTianQi", imgHeadTianQi);
    v.Field("imgHeadFeiLun", imgHeadFeiLun);
    v.Field("transEft", transEft);
    v.Field("btnWidget", btnWidget);
    v.Field("widgetChengHao", widgetChengHao);
    v.Field("widgetMingRenTang", widgetMingRenTang);
    v.Field("widgetShangCiZhanKuang", widgetShangCiZhanKuang);
    v.Field("widgetVS", widgetVS);
    v.Field("widgetHeroDetail", widgetHeroDetail);
    v.Field("widgetWeiMianJiangLi", widgetWeiMianJiangLi);
    v.Field("btnChengHao", btnChengHao);
    v.Field("btnMingRenTang", btnMingRenTang);
    v.Field("btnShangCiZhanKuang", btnShangCiZhanKuang);
    v.Field("btnInfo", btnInfo);
    v.Field("btnVS", btnVS);
    v.Field("btnHeroDetail", btnHeroDetail);
    v.Field("btnWeiMianJiangLi", btnWeiMianJiangLi);
    v.Field("btnBaoMing", btnBaoMing);
    v.Field("btnXiuGai", btnXiuGai);
    v.Field("btnXuanBa", btnXuanBa);
    v.Field("btnJueSai", btnJueSai);
    v.Field("btnXiuGai1", btnXiuGai1);
    v.Field("xiugaiPt", xiugaiPt);
    v.Field("weiMianJiangLiPt", weiMianJiangLiPt);
    v.Field("huiguPt", huiguPt);
    v.Field("baomingPt", baomingPt);
    v.Field("xuanbaPt", xuanbaPt);
    v.Field("jueSaiPt", jueSaiPt);
    v.Field("groupBaoMing", groupBaoMing);
    v.Field("groupXuanBa", groupXuanBa);
    v.Field("groupJueSai", groupJueSai);
    v.Field("groupBaoMing0", groupBaoMing0);
    v.Field("groupXuanBa0", groupXuanBa0);
    v.Field("groupJueSai0", groupJueSai0);
    v.Field("imgMain", imgMain);
    v.Field("btnGroup", btnGroup);
    v.Field("btmPot", btmPot);
}

void WeiMianZhanBaoMingPanel::Start() {
    BasePanel::Start();
    Layout();
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // The head-to-head screen opens by itself once per selection day.
    const bool vs = m && m->data.baoming && m->data.day >= 15 && m->data.day <= 19;
    // The stored key joins the account, the season index and the day, so season 3 on day 16 ends
    // in "3index16". The word between the numbers keeps them from running together. A new day or
    // season gives a new key, and the screen opens by itself again.
    if (vs) {
        const std::string key = WeiMianZhanUi::AccountKey("weimianzhanVS") + std::to_string(m->data.index) + "index" +
                                std::to_string(m->data.day);
        if (localStorage::getItem(key).empty()) {
            ScreenKit::Open(PANEL_ID::WeiMianZhanVSPanel);
            localStorage::setItem(key, "true");
        }
    }
    ScreenKit::Show(btnVS, vs);
    // The head-to-head widget leads the row on selection days and is left out otherwise, so that
    // centring leaves no gap for it. Null widgets are skipped.
    std::vector<plat::Widget*> row;
    if (vs && widgetVS.Get()) row.push_back(widgetVS.Get());
    for (plat::Widget* w : {widgetChengHao.Get(), widgetMingRenTang.Get(), widgetShangCiZhanKuang.Get(),
                            widgetWeiMianJiangLi.Get(), widgetHeroDetail.Get()})
        if (w) row.push_back(w);
    if (widgetVS.Get()) widgetVS.Get()->gameObject()->SetActive(vs);
    UITool::SetWidgetCenter(btnWidget.Get(), row, true, 40);
    for (plat::GameObject* b : {btnChengHao.Get(), btnMingRenTang.Get(), btnShangCiZhanKuang.Get(), btnInfo.Get(), btnVS.Get(),
                                btnHeroDetail.Get(), btnWeiMianJiangLi.Get(), btnBaoMing.Get(), btnXiuGai.Get(),
                                btnXuanBa.Get(), btnJueSai.Get(), btnXiuGai1.Get()})
        BindClick(b, "BtnClick", &WeiMianZhanBaoMingPanel::BtnClick);
    // Drawing comes before the request, so the panel shows the model's present data without
    // waiting for an answer.
    ShowView();
    WeiMianZhanUi::AskSeason();
    listeners_.Add(WeiMianZhanModel::kPdData, RefCallback(this, &WeiMianZhanBaoMingPanel::ShowView));
    listeners_.Add(WeiMianZhanModel::kPdBiWu, RefCallback(this, &WeiMianZhanBaoMingPanel::ShowView));
    // UpdateRedPoint is overloaded, so its bare name does not say which one is meant. The typed
    // member pointer picks the version that takes an event.
    void (WeiMianZhanBaoMingPanel::*mails_)(const EventParam&) = &WeiMianZhanBaoMingPanel::UpdateRedPoint;
    listeners_.Add(WeiMianZhanModel::kPdEmail, RefCallback(this, mails_));
    ScreenKit::Show(imgHeadTianQi, false);
    ScreenKit::Show(imgHeadFeiLun, false);
    UpdateTime();
    // This is the overload without arguments; the event version has already run inside ShowView.
    UpdateRedPoint();
}

void WeiMianZhanBaoMingPanel::OnDestroyed() {
    // The callbacks are bound to this panel, so they are dropped before the base class tears it
    // down.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

// Centres the button group vertically between the bottom pot and the main image. The pot's height
// is its own local y plus its parent's. With the parent at -400, the pot at -80 and the image at
// 100, y is (-480 + 100) / 2 = -190 and the buttons sit at -249. Without a pot the positions stay
// as they were.
void WeiMianZhanBaoMingPanel::Layout() {
    plat::GameObject* pot = btmPot.Get();
    if (!pot) return;
    const float parentY = pot->parent() ? pot->parent()->localPosition().y : 0;
    const float mainY = imgMain.Get() ? imgMain.Get()->localPosition().y : 0;
    const float y = (parentY + pot->localPosition().y + mainY) / 2;
    SetLocal(btnGroup.Get(), {0, y, 0});
    for (plat::GameObject* b : {btnBaoMing.Get(), btnXiuGai.Get(), btnXuanBa.Get()}) SetLocal(b, {0, y - 59, 0});
    // The two finals buttons stand side by side, 150 to either side of the centre, while the three
    // above share one spot.
    SetLocal(btnJueSai.Get(), {150, y - 59, 0});
    SetLocal(btnXiuGai1.Get(), {-150, y - 59, 0});
}

void WeiMianZhanBaoMingPanel::Update() {
    BasePanel::Update();
    UpdateTime();
}

// Redraws what depends on the sign-up and the player's side; it runs at the start and on season
// and bout messages. The target label names the opposing plane, so side 1 reads "费伦位面".
void WeiMianZhanBaoMingPanel::ShowView(const EventParam& msg) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    const bool baoming = m && m->data.baoming;
    ScreenKit::Show(btnBaoMing, !baoming);
    ScreenKit::Show(btnXiuGai, baoming);
    const bool tianQi = m && m->data.zhenying == 1;
    ScreenKit::Text(txtTarget, tianQi ? "费伦位面" : "天启位面");
    // The effect is created only while its holder is empty; otherwise every message would stack
    // another one on top.
    if (plat::GameObject* eft = transEft.Get(); eft && eft->childCount() == 0)
        Tools::CreateSceneObject(tianQi ? "Effects/WeiMianZhan/B_BaoMianZhenYing/TianQi_ZhenYing"
                                        : "Effects/WeiMianZhan/B_BaoMianZhenYing/FeiLun_ZhenYing",
                                 eft, {0, 0, 0}, {1, 1, 1});
    // Passing msg on selects the event overload, so the line-up dot is not recomputed here.
    UpdateRedPoint(msg);
}

// Each phase owns a pair of objects. A value outside 1 to 3, such as 0, hides all six.
void WeiMianZhanBaoMingPanel::ChangeGroupState(int i) {
    ScreenKit::Show(groupBaoMing, i == 1);
    ScreenKit::Show(groupBaoMing0, i == 1);
    ScreenKit::Show(groupXuanBa, i == 2);
    ScreenKit::Show(groupXuanBa0, i == 2);
    ScreenKit::Show(groupJueSai, i == 3);
    ScreenKit::Show(groupJueSai0, i == 3);
}

// Group 0 is not a phase of its own: everything is hidden first, then the second sign-up object
// alone is shown again. The order matters because ChangeGroupState(0) would hide it.
void WeiMianZhanBaoMingPanel::SetPhase(int group, const char* title, const char* desc) {
    if (group == 0) {
        ChangeGroupState(0);
        ScreenKit::Show(groupBaoMing0, true); // the preparation view
    } else {
        ChangeGroupState(group);
    }
    ScreenKit::Text(txtTitle, title);
    ScreenKit::Text(txtDesc, desc);
}

// Walks the season's time windows, sets labels and groups for the one holding the server time, and
// returns the moment its countdown runs to. All times are in milliseconds. Evening starts and the
// selection window are offsets from day1Time, while baomingStartTime is absolute.
int64_t WeiMianZhanBaoMingPanel::GetTargetTime() {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return 0;
    const int64_t t = DataPool::ServerNow();
    const int64_t b = m->baomingStartTime, s1 = m->day1Time + m->startTime1, x1 = m->day1Time + m->endTime1;
    const int64_t end = m->day1Time + m->endTime, d = m->juezhanDuration, y = m->yazhuDuration;
    auto e = [&](int k) { return m->day1Time + m->EveningStart(k); };
    // Both ends are excluded, so a time exactly on a boundary belongs to no window and the
    // function falls through to 0.
    auto inside = [t](int64_t a, int64_t z) { return a < t && t < z; };
    const char* kJueZhan = "位面战决战中";
    if ((GameMain::instance && GameMain::instance->inReview) || t < b) {
        SetPhase(0, "位面战准备中", "距离报名开始：");
        return s1;
    }
    // Covers the stretch from the last bout of evening 6 to the season's end, which the loop below
    // leaves out.
    if (inside(e(6) + kBoutsOf[6] * d, end)) {
        SetPhase(3, kJueZhan, "距离比赛结束：");
        return end;
    }
    if (inside(b, s1)) {
        SetPhase(1, "位面战准备中", "距离位面战开战：");
        return s1;
    }
    if (inside(s1, x1)) {
        SetPhase(2, "位面战选拔中", "距离选拔赛结束：");
        return x1;
    }
    // The gap between the end of selection and the support period of evening 1.
    if (inside(x1, e(1) - y)) {
        SetPhase(3, kJueZhan, "距离支持开始：");
        return e(1) - y;
    }
    // Each evening has a support period before it, its bouts, and a wait for the next support
    // period. If evening 1 starts at 20:00 with 10-minute bouts and 30 minutes of support, 19:30
    // to 20:00 counts to the start, 20:00 to 21:00 counts to the end of six bouts, and after 21:00
    // the countdown runs to 30 minutes before evening 2.
    for (int k = 1; k <= 6; ++k) {
        if (inside(e(k) - y, e(k))) {
            SetPhase(3, kJueZhan, "距离比赛开始：");
            return e(k);
        }
        const int64_t over = e(k) + kBoutsOf[k] * d;
        if (inside(e(k), over)) {
            SetPhase(3, kJueZhan, "距离比赛结束：");
            return over;
        }
        // Evening 6 has no successor, so the k < 6 test comes first and keeps EveningStart from
        // being asked for a seventh.
        if (k < 6 && inside(over, e(k + 1) - y)) {
            SetPhase(3, kJueZhan, "距离支持开始：");
            return e(k + 1) - y;
        }
    }
    // Zero lies before any server time, so UpdateTime asks again on the next frame. That carries
    // the panel over an exact boundary; labels and groups keep their last state meanwhile.
    return 0;
}

// For 183850000 ms: 2 days leave 11050 seconds, which are 3 hours and 250 seconds; 250 seconds are
// 4 full minutes and a rest, so 5 are shown, giving "2天03小时05分". Milliseconds are cut off before
// the minutes are rounded up, so less than one second left shows zero minutes.
std::string WeiMianZhanBaoMingPanel::CountDown(int64_t r) {
    if (r < 0) r = 0;
    const int64_t days = r / 86400000;
    const int64_t s = r / 1000 - days * 86400;
    const int64_t hours = s / 3600;
    const int64_t rest = s % 3600;
    const int64_t minutes = rest / 60 + (rest % 60 != 0 ? 1 : 0);
    return std::to_string(days) + "天" + AITool::SetNumTo2Lenth(int(hours)) + "小时" + AITool::SetNumTo2Lenth(int(minutes)) + "分";
}

void WeiMianZhanBaoMingPanel::UpdateTime() {
    const int64_t t = DataPool::ServerNow();
    // The phase is looked up again only when its end has passed, which keeps the per-frame cost to
    // the countdown text. targetTime starts at 0, so the first call always looks it up.
    if (t > targetTime) targetTime = GetTargetTime();
    // With no target the difference is negative, and CountDown turns that into zero.
    ScreenKit::Text(txtTime, CountDown(targetTime - t));
}

void WeiMianZhanBaoMingPanel::UpdateRedPoint(const EventParam&) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    const int64_t t = DataPool::ServerNow();
    const DataPool* pool = DataPool::instance;
    const bool reborn = WeiMianZhanUi::Reborn();
    const int level = pool ? pool->roleVo.level : 0;
    // The sign-up dot needs an open sign-up period, no sign-up yet, a GuajiLevel() of at least 600
    // and a role level of at least 60. Reborn() replaces both level conditions.
    ScreenKit::Show(baomingPt, (WeiMianZhanUi::GuajiLevel() > 599 || reborn) && m->baomingStartTime < t &&
                                  t < m->day1Time + m->startTime1 && (level > 59 || reborn) && !m->data.baoming);
    // Mails without a reward, or with one already taken, light nothing. Type 3 feeds the reward
    // dot; every other type feeds the support dot.
    bool support = false, reward = false;
    for (const auto& mail : m->weiMianEmailData.cells) {
        if (mail->reward.empty() || mail->getReward) continue;
        (mail->eType == 3 ? reward : support) = true;
    }
    ScreenKit::Show(huiguPt, support);
    ScreenKit::Show(weiMianJiangLiPt, reward);
    ScreenKit::Show(xuanbaPt, RedPointTool::WeiMianZhanXuanBa());
    ScreenKit::Show(jueSaiPt, support || RedPointTool::WeiMianZhanJueZhan());
    // While the finals group is visible its own button already carries the support dot, so the
    // review dot goes out. This has to follow the line that sets huiguPt.
    if (groupJueSai.Get() && groupJueSai.Get()->activeSelf()) ScreenKit::Show(huiguPt, false);
}

// Lights the line-up dot when four things hold: the player has a bout entry, the line-up screen
// has not yet stored its key, tiaozhengcishu is 0, and support for the player's bout has not
// begun. WeiMianZhanBuZhenPanel::Create stores that key and then calls this again.
void WeiMianZhanBaoMingPanel::UpdateRedPoint() {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    const WeiMianZhanBiWuVo* bout = m ? m->GetBiWuVoOf(RoleId()) : nullptr;
    // A bout is found only through a model, so testing bout first also protects the later uses of
    // m.
    ScreenKit::Show(xiugaiPt, bout && localStorage::getItem(WeiMianZhanUi::ZhenRongKey()).empty() &&
                                 m->data.tiaozhengcishu == 0 &&
                                 DataPool::ServerNow() < WeiMianZhanYaZhuPanel::GetYaZhuTime(*m, bout->rank, 1));
}

// The running evening's finals dot has been looked at.
void WeiMianZhanBaoMingPanel::MarkEveningLooked() {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    if (!m) return;
    const int64_t t = DataPool::ServerNow();
    for (int k = 1; k <= 6; ++k) {
        const int64_t e = m->day1Time + m->EveningStart(k);
        // At most one evening is marked, and outside the evening windows nothing is stored.
        if (e < t && t < e + 6 * m->juezhanDuration) {
            // The number in the key is one above the evening: evening 1 writes
            // "weimianzhan2JueZhan" before the season index is appended. Code that reads the key
            // must use the same shift.
            localStorage::setItem(WeiMianZhanUi::AccountKey("weimianzhan" + std::to_string(k + 1) + "JueZhan") +
                                      std::to_string(m->data.index),
                                  "true");
            return;
        }
    }
}

void WeiMianZhanBaoMingPanel::BtnClick(plat::GameObject* btn) {
    const WeiMianZhanModel* m = WeiMianZhanUi::Model();
    // Without a model no button reacts, not even those that merely open a screen.
    if (!btn || !m) return;
    using P = PANEL_ID;
    const auto open = [](P id) { ScreenKit::Open(id); };
    if (btn == btnWeiMianJiangLi.Get()) return open(P::WeiMianZhanBenFuRewardPanel);
    if (btn == btnHeroDetail.Get()) return open(P::WeiMianHeroDetailListPanel);
    if (btn == btnChengHao.Get()) return open(P::WeiMianZhanChengHaoPanel);
    if (btn == btnVS.Get()) return open(P::WeiMianZhanVSPanel);
    if (btn == btnMingRenTang.Get()) return open(P::WeiMianZhanMingRenTangPanel);
    if (btn == btnShangCiZhanKuang.Get()) return open(P::WeiMianShangCiZhanKuangPanel);
    if (btn == btnInfo.Get()) return open(P::WeiMianZhanInfoPanel);
    const int64_t t = DataPool::ServerNow();
    if (btn == btnBaoMing.Get() || btn == btnXiuGai.Get()) {
        const DataPool* pool = DataPool::instance;
        // A missing data pool counts as level 0 and is turned away unless Reborn() holds.
        if ((pool ? pool->roleVo.level : 0) < 60 && !WeiMianZhanUi::Reborn())
            return ScreenKit::Tip("您的实力还不足以参加位面战，0转60级后即可参加。");
        return open(P::WeiMianZhanBuZhenPanel);
    }
    // Finals adjustment. The checks run from general to specific, so the tip names the first
    // condition that fails: signed up, in the finals, support not yet begun. The time test is the
    // exact opposite of the one behind the dot, so both change at the same moment.
    if (btn == btnXiuGai1.Get()) {
        if (!m->data.baoming) return ScreenKit::Tip(kNotSignedUp);
        const WeiMianZhanBiWuVo* bout = m->GetBiWuVoOf(RoleId());
        if (!bout) return ScreenKit::Tip("进入决赛才可以调整阵容");
        if (t >= WeiMianZhanYaZhuPanel::GetYaZhuTime(*m, bout->rank, 1)) return ScreenKit::Tip("赛事支持已经开始，不可调整阵容");
        plat::GameObject* go = ScreenKit::Open(P::WeiMianZhanBuZhenPanel);
        // Create(1) switches the line-up screen to its finals mode; opened from the sign-up or
        // modify button, it never gets this call.
        if (auto* lineUp = go ? go->GetComponent<WeiMianZhanBuZhenPanel>() : nullptr) lineUp->Create(1);
        ScreenKit::Show(xiugaiPt, false);
        return;
    }
    if (btn == btnJueSai.Get()) {
        open(P::WeiMianZhanJueZhanPanel);
        return MarkEveningLooked();
    }
    if (btn == btnXuanBa.Get()) {
        if (!m->data.baoming) return ScreenKit::Tip(kNotSignedUp);
        // Both ends of the selection window are excluded, as in GetTargetTime.
        if (!(m->day1Time + m->startTime1 < t && t < m->day1Time + m->endTime1)) return ScreenKit::Tip("不在选拔期内");
        return open(P::WeiMianZhanXuanBaPanel);
    }
}
