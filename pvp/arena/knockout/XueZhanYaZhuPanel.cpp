/*
 * Turns the fixed weekly timetable into timestamps and uses them to run the bet popup. Create
 * stores the bout, round and model, offers the stakes and asks for the bout's data; drawing waits
 * until one of the two model events calls Show. A tap on a side then goes through Support, which
 * checks time, earlier stakes and diamonds and opens a confirmation, and on to Confirm, which
 * sends the bet. The side travels between those two in pendingSide_, while the stake stays in the
 * radio group.
 */
#include "pvp/arena/knockout/XueZhanYaZhuPanel.h"

#include <algorithm>

#include "core/DataPool.h"
#include "hero/model/SimpleHeroVo.h"
#include "hero/view/HeroIcon.h"
#include "hero/view/HeroStarComponent.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/knockout/XueZhanBetReport.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/model/XueZhanBiWuPacket.h"
#include "pvp/arena/model/XueZhanBiWuVo.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticJueXingPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "startup/config/StaticXueZhanYaZhuPool.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SelectGroup.h"

// Static, so a choice made in one popup is the preselected stake in the next one Create fills.
int XueZhanYaZhuPanel::lastChoose = 0;

namespace {

constexpr int64_t kHourMs = 3600000LL, kDayMs = 24 * kHourMs;
constexpr int kRounds[] = {32, 16, 8, 4, 2};

struct Moment {
    int weekday; // 5 Friday .. 7 Sunday
    int minutes; // from midnight
};
struct Window {
    int32_t round;
    Moment open, close, fights;
};
constexpr Window kSchedule[] = {
    {32, {5, 15 * 60}, {5, 20 * 60 + 30}, {5, 21 * 60}},
    {16, {5, 21 * 60}, {6, 13 * 60 + 30}, {6, 14 * 60}},
    {8, {6, 14 * 60}, {6, 20 * 60 + 30}, {6, 21 * 60}},
    {4, {6, 21 * 60}, {7, 13 * 60 + 30}, {7, 14 * 60}},
    {2, {7, 14 * 60}, {7, 20 * 60 + 30}, {7, 21 * 60}},
};

// C++ division truncates toward zero, so one is taken off when there is a remainder and the signs
// differ: FloorDiv(-5, 10) is -1, where plain division gives 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

const StaticHeroVo* Hero(int32_t templateId) {
    const StaticDataPool* t = StaticDataPool::instance;
    return t && t->staticHeroPool ? t->staticHeroPool->GetStaticDataVo(templateId) : nullptr;
}

void ShowMain(const std::vector<plat::Ref<HeroIcon>>& icons, const std::vector<int32_t>& ids, const std::vector<int32_t>& jx) {
    for (size_t k = 0; k < icons.size() && k < ids.size(); ++k) XueZhanUi::ShowHero(icons[k].Get(), ids[k], jx);
}

// Front-row substitutes first, then the back row, packed into the icons with their row tag.
void ShowSubs(const std::vector<plat::Ref<HeroIcon>>& icons, const std::vector<plat::Ref<plat::UISprite>>& tags,
              const std::vector<int32_t>& qp, const std::vector<int32_t>& hp, const std::vector<int32_t>& jx) {
    // Both calls of fill share this counter, so the back row continues where the front row
    // stopped. Zero ids take no icon: with qp {0, 7} and hp {9, 0}, icon 0 shows 7 tagged bs_qian
    // and icon 1 shows 9 tagged bs_hou. Ids beyond the last icon are dropped.
    size_t next = 0;
    auto fill = [&](const std::vector<int32_t>& ids, const char* tag) {
        for (int32_t id : ids) {
            if (id == 0) continue;
            if (next >= icons.size()) return;
            XueZhanUi::ShowHero(icons[next].Get(), id, jx);
            if (next < tags.size())
                if (plat::UISprite* s = tags[next].Get()) s->SetSpriteName(tag);
            ++next;
        }
    };
    fill(qp, "bs_qian");
    fill(hp, "bs_hou");
}

// An id without a hero row leaves the picture as it is.
void ShowHead(const plat::Ref<plat::UITexture>& head, int32_t templateId) {
    const StaticHeroVo* hero = Hero(templateId);
    if (head && hero) head->SetTexture("PicRes/heroIcon/" + hero->icon);
}

void ShowName(const plat::Ref<plat::UILabel>& label, const std::string& name) {
    if (plat::UILabel* l = label.Get()) {
        l->SetSupportEncoding(false); // typed by players: never colour markup
        l->SetText(name);
    }
}

// A champion's run costs a tenth of the power per title.
std::string HandicapPower(int32_t zl, int32_t wins) {
    // Widened to 64 bits before multiplying, because a large power times 10 can exceed int32. With
    // 12345 power and 3 wins, 86415 / 10 rounds down to 8641.
    return std::to_string(FloorDiv(int64_t(zl) * (10 - wins), 10));
}

} // namespace

int64_t XueZhanYaZhuPanel::getTargetTime(int32_t index, int32_t type) { return getTargetTime(index, type, DataPool::ServerNow()); }

// Finds today's midnight in UTC+8, then moves by the weekday difference and the minutes. On a
// Wednesday, round 32 with type 2 gives midnight + (5 - 3) days + 1230 minutes, which is Friday
// 20:30. On a Sunday the difference is negative and leads back to the Friday just past.
int64_t XueZhanYaZhuPanel::getTargetTime(int32_t index, int32_t type, int64_t now) {
    const Window* w = nullptr;
    for (const Window& s : kSchedule)
        if (s.round == index) w = &s;
    if (!w) return 0;
    const Moment& m = type == 1 ? w->open : type == 2 ? w->close : w->fights;
    const int64_t seconds = FloorDiv(now, 1000);
    const int today = MyDateTime(seconds, 8).dayOfWeek();
    const int64_t zone = 8 * kHourMs;
    // Days counted from the epoch begin at UTC midnight, so the time is shifted by eight hours
    // before rounding down and shifted back after. For 72000000 ms (20:00 UTC) this gives
    // 57600000, which is 16:00 UTC or 00:00 in UTC+8.
    const int64_t midnight = FloorDiv(seconds * 1000 + zone, kDayMs) * kDayMs - zone;
    return midnight + (m.weekday - today) * kDayMs + m.minutes * 60000LL;
}

int32_t XueZhanYaZhuPanel::GetNowYaZhuRound() { return GetNowYaZhuRound(DataPool::ServerNow()); }

int32_t XueZhanYaZhuPanel::GetNowYaZhuRound(int64_t now) {
    int32_t current = 0;
    // The windows in kSchedule do not overlap, so at most one round matches. Half an hour lies
    // between one close and the next open: Friday 20:45 gives 0.
    for (int32_t round : kRounds)
        if (getTargetTime(round, 1, now) < now && now < getTargetTime(round, 2, now)) current = round;
    return current;
}

void XueZhanYaZhuPanel::Fields(plat::FieldVisitor& v) {
    YaZhuPanelBase::Fields(v);
    v.Field("group", group);
    v.Field("txtZhanLi0", txtZhanLi0);
    v.Field("txtZhanLi1", txtZhanLi1);
    v.Field("heroStar1", heroStar1);
    v.Field("heroStar2", heroStar2);
    v.Field("groupBuff0", groupBuff0);
    v.Field("groupBuff1", groupBuff1);
    v.Field("txtBuff0", txtBuff0);
    v.Field("txtBuff1", txtBuff1);
    v.Field("heroIconMain1", heroIconMain1);
    v.Field("heroIconMain2", heroIconMain2);
    v.Field("heroIconSub1", heroIconSub1);
    v.Field("heroIconSub2", heroIconSub2);
    v.Field("imgTb1", imgTb1);
    v.Field("imgTb2", imgTb2);
    v.Field("btnSupport0", btnSupport0);
    v.Field("btnSupport1", btnSupport1);
}

void XueZhanYaZhuPanel::Start() {
    BindSupport();
    listeners_.Add(XueZhanModel::kPdBiWu, RefCallback(this, &XueZhanYaZhuPanel::Show));
    listeners_.Add(XueZhanModel::kPdQuanMing, RefCallback(this, &XueZhanYaZhuPanel::Show));
    if (SelectGroup* g = radioGroup.Get()) g->callBack = CallBackFunctionWithInt(this, &XueZhanYaZhuPanel::RadioChange);
}

// Compares addresses, not contents: only the model held by the player's own data pool counts, and
// a null model never does.
bool XueZhanYaZhuPanel::OwnBracket() const {
    const DataPool* pool = DataPool::instance;
    return pool && nowXueZhanModel && nowXueZhanModel == pool->xueZhanModel.get();
}

void XueZhanYaZhuPanel::Create(std::shared_ptr<XueZhanBiWuVo> vo, int32_t round, XueZhanModel* model) {
    Dispatch("Create", [&] {
        xuezhanVo = std::move(vo);
        rank = round;
        nowXueZhanModel = model;
        const StaticDataPool* t = StaticDataPool::instance;
        staticYaZhuVo = t && t->staticXueZhanYaZhuPool ? t->staticXueZhanYaZhuPool->GetStaticDataVo(rank) : nullptr;
        if (staticYaZhuVo) OfferStakes(*staticYaZhuVo, lastChoose);
        const int32_t index = xuezhanVo ? xuezhanVo->index : 0;
        XueZhanUi::Ask(nowXueZhanModel, XueZhanBiWuPacket::GETONEDATA, index, rank);
    });
}

void XueZhanYaZhuPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        // The events can arrive before Create has run, or for a round without a price row; there
        // is nothing to draw then.
        if (!staticYaZhuVo) return;
        if (const XueZhanBiWuVo* vo = xuezhanVo.get()) {
            if (HeroStarComponent* star = heroStar1.Get()) star->Create(vo->zhuanshen1);
            if (HeroStarComponent* star = heroStar2.Get()) star->Create(vo->zhuanshen2);
            // Without a model the win count is 0, and HandicapPower then returns the full power.
            const int32_t w1 = nowXueZhanModel ? nowXueZhanModel->GetLastWinNum(vo->roleId1) : 0;
            const int32_t w2 = nowXueZhanModel ? nowXueZhanModel->GetLastWinNum(vo->roleId2) : 0;
            XueZhanUi::Handicap(groupBuff0.Get(), txtBuff0.Get(), nowXueZhanModel, vo->roleId1);
            XueZhanUi::Handicap(groupBuff1.Get(), txtBuff1.Get(), nowXueZhanModel, vo->roleId2);

            StartCountDown(getTargetTime(rank, 1), getTargetTime(rank, 2));
            ScreenKit::Show(group, true);

            ShowMain(heroIconMain1, vo->zr1, vo->jx1);
            ShowMain(heroIconMain2, vo->zr2, vo->jx2);
            ShowSubs(heroIconSub1, imgTb1, vo->qp1, vo->hp1, vo->jx1);
            ShowSubs(heroIconSub2, imgTb2, vo->qp2, vo->hp2, vo->jx2);
            ShowHead(icon0, vo->templateId1);
            ShowHead(icon1, vo->templateId2);
            ScreenKit::Text(txtZhanLi0, HandicapPower(vo->zl1, w1));
            ScreenKit::Text(txtZhanLi1, HandicapPower(vo->zl2, w2));
            ShowName(txtName0, vo->roleName1);
            ShowName(txtName1, vo->roleName2);
            ShowBetState();
        }
        ShowPrices();
    });
}

// Show calls this inside its null check on xuezhanVo, which the dereference relies on. Two zero
// stakes mean no bet has been placed yet.
void XueZhanYaZhuPanel::ShowBetState() {
    const XueZhanBiWuVo& vo = *xuezhanVo;
    // The all-server bouts are watched, never backed: their popup always reads closed.
    if (vo.ya1 == 0 && vo.ya2 == 0) return ShowUnbacked(OwnBracket() && GetNowYaZhuRound() == rank);
    // A stake equal to no price lights no button, yet becomes the group's value.
    if (!ShowBacked(vo.ya1, vo.ya2))
        if (SelectGroup* g = radioGroup.Get()) g->SetIndex(vo.ya2 != 0 ? vo.ya2 : vo.ya1);
}

// Keeps the position instead of the price, so the choice carries over to a round with other
// prices.
void XueZhanYaZhuPanel::RadioChange(int value) { lastChoose = PositionOf(value, lastChoose); }

void XueZhanYaZhuPanel::Support(int side) {
    Dispatch("Support", [&] {
        const XueZhanBiWuVo* vo = xuezhanVo.get();
        const int32_t current = GetNowYaZhuRound();
        // The clock is read again at the tap, since a popup opened at 20:29 may still be on screen
        // at 20:31. Zero is tested separately because rank is also 0 until Create sets it, and the
        // two would compare equal.
        if (!vo || !OwnBracket() || current == 0 || current != rank) {
            ScreenKit::Tip("不在支持时间内");
            return;
        }
        if (vo->ya1 != 0 || vo->ya2 != 0) {
            ScreenKit::Tip("当前已支持");
            return;
        }
        const SelectGroup* g = radioGroup.Get();
        const int32_t stake = g ? g->nowSelect : 0;
        const DataPool* pool = DataPool::instance;
        if (!pool || pool->roleVo.rmb < stake) {
            ScreenKit::Tip("钻石不足");
            return;
        }
        // Confirm receives no side from the dialog, so it is remembered here.
        pendingSide_ = side;
        const std::string& name = side == 1 ? vo->roleName1 : vo->roleName2;
        if (UIManager::instance)
            UIManager::instance->CreateConfirmPanel(SupportQuestion(name),
                                                    RefCallback(this, &XueZhanYaZhuPanel::Confirm));
    }, plat::ScriptArg(side));
}

void XueZhanYaZhuPanel::Confirm(const EventParam&) {
    const XueZhanBiWuVo* vo = xuezhanVo.get();
    const SelectGroup* g = radioGroup.Get();
    if (!vo || !g || pendingSide_ == 0) return;
    XueZhanBiWuPacket pkt;
    pkt.operate = XueZhanBiWuPacket::XIAZHU;
    pkt.index = vo->index;
    pkt.rank = rank;
    pkt.rmb = g->nowSelect;
    pkt.roleId = pendingSide_ == 1 ? vo->roleId1 : vo->roleId2;
    // Cleared after roleId was chosen from it and before sending, so a second confirmation stops
    // at the check above instead of betting twice.
    pendingSide_ = 0;
    ScreenKit::Send(pkt);
    XueZhanBetReport::Arm(pkt.rank, pkt.index, pkt.rmb);
}
