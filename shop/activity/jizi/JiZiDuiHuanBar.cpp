/*
 * Draws one row of the exchange table and starts its exchange. Create takes the row and Show works
 * out the words held, the exchanges left and the icons. A press checks the words, then the count,
 * and then either opens the confirm panel, which sends the packet itself, or sends it directly.
 * After a direct send the button stays locked until the list is rebuilt or OnResult sees a
 * refusal.
 */
#include "shop/activity/jizi/JiZiDuiHuanBar.h"

#include "core/DataPool.h"
#include "core/Opcodes.h"
#include "core/UIDataModel.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/ActivityUi.h"
#include "shop/activity/jizi/JiZiConfirmPanel.h"
#include "shop/activity/jizi/JiZiItems.h"
#include "shop/activity/jizi/JiZiModel.h"
#include "shop/activity/jizi/JiZiPacket.h"
#include "startup/config/StaticJiZiDuiHuanPool.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

namespace {
const plat::Color kEnough{0.294f, 1.0f, 0.525f};
const plat::Color kShort{1, 0, 0};

// Both tests share one signature because WordList takes either as its filter: Missing picks the
// words held in too small a number, Needed picks those the row costs at all.
bool Missing(int32_t held, int32_t cost) { return held < cost; }
bool Needed(int32_t, int32_t cost) { return cost >= 1; }
} // namespace

void JiZiDuiHuanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtCount", txtCount);
    v.Field("btnDuiHuan", btnDuiHuan);
    v.Field("ObjRedPoint", ObjRedPoint);
    v.Field("drops", drops);
    v.Field("rewardDrop", rewardDrop);
}

void JiZiDuiHuanBar::Start() {
    EndlessScrollerBar::Start();
    if (plat::GameObject* b = btnDuiHuan.Get()) {
        BindTap(this, b, "ClickBtn", &JiZiDuiHuanBar::ClickBtn);
    }
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &JiZiDuiHuanBar::OnResult));
}

void JiZiDuiHuanBar::Create(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing. The match is
    // exact, so the caller must store a const pointer to the row.
    const auto* row = std::any_cast<const StaticJiZiDuiHuanVo*>(&data);
    staticVo = row ? *row : nullptr;
    Show();
}

void JiZiDuiHuanBar::Show() {
    if (!staticVo) return;
    const StaticJiZiDuiHuanVo& row = *staticVo;
    ScreenKit::Show(ObjRedPoint, false);
    for (size_t k = 0; k < 4; ++k) held[k] = JiZiItems::Count(JiZiItems::WordId(row, k));
    const JiZiModel* m = JiZiModel::Current();
    // Without a model the row counts as unused and shows its full limit.
    count = m ? m->Remaining(row) : row.limitTime;
    ScreenKit::Text(txtCount, std::to_string(count));
    // The red dot needs both the words and an exchange left, the same two conditions ClickBtn
    // tests.
    ScreenKit::Show(ObjRedPoint, JiZiItems::Affordable(row) && count > 0);
    if (DropItem* r = rewardDrop.Get()) r->gameObject()->SetActive(false);
    // Icons are hidden before they are refilled; the last loop turns on those with a nonzero num.
    for (const auto& d : drops)
        if (DropItem* icon = d.Get()) icon->gameObject()->SetActive(false);
    if (DropItem* r = rewardDrop.Get()) {
        r->gameObject()->SetActive(true);
        r->Create(row.reward);
    }
    for (size_t k = 0; k < 4 && k < drops.size(); ++k) {
        DropItem* icon = drops[k].Get();
        if (!icon) continue;
        const int32_t cost = JiZiItems::Cost(row, k);
        icon->Create("5|" + std::to_string(JiZiItems::WordId(row, k)) + "|" + std::to_string(cost));
        if (plat::UILabel* num = icon->txtNum.Get()) {
            // Must follow Create, whose text is kept behind the slash: with 3 held and the text
            // "2" the label reads "3/2".
            num->SetText(std::to_string(held[k]) + "/" + num->text());
            // Holding exactly the cost is enough: 2 of 2 is green, 1 of 2 is red.
            num->SetColor(held[k] < cost ? kShort : kEnough);
        }
    }
    // Words the row does not need leave no gap.
    int shown = 0;
    for (const auto& d : drops) {
        DropItem* icon = d.Get();
        if (!icon) continue;
        icon->gameObject()->SetActive(icon->num != 0);
        if (icon->num == 0) continue;
        plat::Vec3 p = icon->gameObject()->localPosition();
        // Only visible icons advance the position: with the second of four hidden, the others sit
        // at -322, -219 and -116.
        p.x = kIconX + kIconPitch * float(shown++);
        icon->gameObject()->SetLocalPosition(p);
    }
}

void JiZiDuiHuanBar::ClickBtn(plat::GameObject*) {
    if (!staticVo) return;
    const StaticJiZiDuiHuanVo& row = *staticVo;
    // Words are tested first: a used-up row without the words names the words.
    const std::string missing = JiZiItems::WordList(row, &Missing);
    if (!missing.empty()) {
        ScreenKit::Tip("缺少" + missing + ",无法兑换");
        return;
    }
    if (count <= 0) {
        ScreenKit::Tip("兑换次数不足");
        return;
    }
    const DataPool* pool = DataPool::instance;
    // While the flag is set the press only opens the question, and the button stays active because
    // nothing has been sent. A missing pool or missing UI data skips the question.
    if (pool && pool->uiData && pool->uiData->jiziConfirm) {
        const DropItem* r = rewardDrop.Get();
        const plat::UILabel* name = r ? r->txtName.Get() : nullptr;
        const std::string desc = "是否使用" + JiZiItems::WordList(row, &Needed) + "\n兑换" +
                                 std::to_string(r ? r->num : 0) + (name ? name->text() : std::string());
        plat::GameObject* go = ScreenKit::Open(PANEL_ID::JiZiConfirmPanel);
        if (JiZiConfirmPanel* c = go ? go->GetComponent<JiZiConfirmPanel>() : nullptr) c->Create(row.id, desc);
        return;
    }
    JiZiPacket pkt(JiZiPacket::DUIHUAN, row.id);
    ScreenKit::Send(pkt);
    // The row takes no press until the answer redraws the list.
    ScreenKit::Clickable(btnDuiHuan.Get(), false);
}

void JiZiDuiHuanBar::OnResult(const EventParam&) {
    // Only a refusal of this packet unlocks the button; other answers leave it as it is.
    if (ScreenKit::Refused(JiZiPacket::kPktId)) ScreenKit::Clickable(btnDuiHuan.Get(), true);
}
