/*
 * Shows the prizes of a lottery draw and, when continuous drawing is on, starts the next draw by
 * itself. Start decides once, from the check flag and the coins, between a running count-down and
 * a plain confirm button. While it runs, Update only changes the number shown, and the TimeLine
 * event held in delay_ makes the draw. Tapping a button or removing the panel cancels that event,
 * so a closed or stopped panel sends nothing later.
 */
#include "herocraft/waxmuseum/LaXiangGetRewardPanel.h"

#include <cmath>

#include "core/DataPool.h"
#include "core/RoleVo.h"
#include "core/TimeLine.h"
#include "ui/widgets/ScreenKit.h"
#include "herocraft/waxmuseum/LaXiangChouJiangPanel.h"
#include "herocraft/waxmuseum/LaXiangTables.h"
#include "platform/runtime/Runtime.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticLaXiangPool.h"
#include "ui/panels/UIManager.h"
#include "ui/rewards/RewardText.h"

namespace {
constexpr int kDrawCoins = 500;

int64_t Coins() {
    const RoleVo* role = LaXiangTables::Role();
    return role ? role->laxiangbi : 0;
}

bool BestFigure(int32_t itemId) {
    const StaticLaXiangVo* row = LaXiangTables::FigureByItem(itemId);
    // An item that is no figure, or whose hero is not in the table, counts as not the best.
    const StaticHeroVo* hero = row ? LaXiangTables::Hero(row->templateId) : nullptr;
    return hero && hero->color == 6;
}
} // namespace

void LaXiangGetRewardPanel::Fields(plat::FieldVisitor& v) {
    GetRewardPanel::Fields(v);
    v.Field("btnStop", btnStop);
    v.Field("btnChouQu", btnChouQu);
    v.Field("btnSure", btnSure);
    v.Field("txtChouQu", txtChouQu);
}

void LaXiangGetRewardPanel::OnCreated() {
    GetRewardPanel::OnCreated();
    ShowView();
}

void LaXiangGetRewardPanel::ShowView() {
    const DataPool* pool = DataPool::instance;
    Draw(pool ? pool->tipData.param2 : std::string());
    // The last row holding a top-colour figure trades places with the first.
    const std::vector<RewardText::Entry> entries = RewardText::Merge(dropReward);
    size_t g = 0;
    // Rows hold four entries, so entry 9 lies in row 9 / 4 = 2. Later matches overwrite earlier
    // ones.
    for (size_t i = 0; i < entries.size(); ++i)
        if (BestFigure(entries[i].key)) g = i / 4;
    // Zero means either no such figure or one already in the first row; nothing has to move in
    // both cases.
    if (g == 0 || g >= bars.size()) return;
    // Rows lie 105 apart: for g = 2 the first bar goes down to y = -210 and the best one up to 0.
    // Only the positions change, not the order in bars.
    if (auto* first = bars[0].Get()) first->gameObject()->SetLocalPosition({290, -105.f * float(g), 0});
    if (auto* best = bars[g].Get()) best->gameObject()->SetLocalPosition({290, 0, 0});
}

void LaXiangGetRewardPanel::Start() {
    GetRewardPanel::Start();
    for (plat::GameObject* go : {btnStop.Get(), btnChouQu.Get()})
        if (go) BindClick(go, "BtnClick", &LaXiangGetRewardPanel::BtnClick);
    // The flag and the coins are read here once, so IsCheckLaXiangChouJiangPanel must be set
    // before Start runs.
    const bool enough = Coins() >= kDrawCoins;
    if (!IsCheckLaXiangChouJiangPanel) {
        ScreenKit::Show(txtChouQu, false);
    } else if (enough) {
        ScreenKit::Text(txtChouQu, "3秒后进行下次抽取");
        isDaoJiShi = true;
        // The callback holds a Ref and tests it, so an event that outlives the panel does nothing.
        plat::Ref<LaXiangGetRewardPanel> me(this);
        delay_ = TimeLineCall::Keyed(this, 1, [me](const EventParam&) {
            if (auto* p = me.Get()) p->DelayCallBack();
        });
        // The delay of 3 matches the starting value of second; change both together, or the number
        // shown and the draw drift apart.
        if (TimeLine* tl = TimeLine::GetInstance()) tl->AddTimeEvent(delay_, 3, {}, gameObject());
    } else {
        ScreenKit::Text(txtChouQu, "蜡像币不足,自动抽取已停止");
    }
    const bool running = IsCheckLaXiangChouJiangPanel && enough;
    ScreenKit::Show(btnStop, running);
    ScreenKit::Show(btnChouQu, running);
    ScreenKit::Show(btnSure, !running);
    if (plat::UITexture* t = imgZhanDouShengLi.Get()) t->SetHeight(t->height() + 40);
}

void LaXiangGetRewardPanel::Update() {
    GetRewardPanel::Update();
    if (!isDaoJiShi) return;
    second = std::max(0.0, second - gameObject()->runtime()->clock().deltaTime);
    // Rounding up shows 3 for 2.4 seconds left, and 0 only once the time has run out; the clamp
    // above keeps it from going negative.
    ScreenKit::Text(txtChouQu, std::to_string(int(std::ceil(second))) + "秒后进行下次抽取");
}

void LaXiangGetRewardPanel::DelayCallBack() {
    // The coins are checked again because they may have been spent in the three seconds since
    // Start.
    if (Coins() >= kDrawCoins) {
        SendAndClose();
        return;
    }
    // The coins fell short during the count-down: the chain stops as it would at the start.
    isDaoJiShi = false;
    ScreenKit::Text(txtChouQu, "蜡像币不足,自动抽取已停止");
    ScreenKit::Show(btnStop, false);
    ScreenKit::Show(btnChouQu, false);
    ScreenKit::Show(btnSure, true);
}

void LaXiangGetRewardPanel::SendAndClose() {
    isDaoJiShi = false;
    LaXiangChouJiangPanel::SendChouJiang();
    if (UIManager* ui = UIManager::instance) ui->Destroy(PANEL_ID::LaXiangGetRewardPanel);
}

void LaXiangGetRewardPanel::BtnClick(plat::GameObject* btn) {
    // The pending event is cancelled before either button acts; otherwise BtnChouQu would draw at
    // once and the timer could draw again. The buttons are told apart by object name, so renaming
    // them in the layout breaks this.
    if (delay_)
        if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(delay_);
    if (!btn) return;
    if (btn->name() == "BtnStop") {
        isDaoJiShi = false;
        ScreenKit::Show(txtChouQu, false);
        ScreenKit::Show(btnStop, false);
        ScreenKit::Show(btnChouQu, false);
        ScreenKit::Show(btnSure, true);
    } else if (btn->name() == "BtnChouQu") {
        SendAndClose();
    }
}

void LaXiangGetRewardPanel::Remove() {
    if (delay_)
        if (TimeLine* tl = TimeLine::GetInstance()) tl->RemoveTimeEvent(delay_);
    GetRewardPanel::Remove();
}
