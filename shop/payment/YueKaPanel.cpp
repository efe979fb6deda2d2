/*
 * Draws one card or all three, as nowType selects, and handles buying, renewing and claiming.
 * Opening arguments pass through OnRecord to Create, which stores the type and redraws; Start and
 * the subscribed events redraw as well, so ShowView has to bear being run again and again. A press
 * starts a payment or sends claims and then blocks its button. ShowView releases the buttons, and
 * OnResult releases the claim button after a refusal. Card ends are in milliseconds and are
 * compared with the server clock.
 */
#include "shop/payment/YueKaPanel.h"

#include "account/sdk/ChongZhiRoute.h"
#include "account/share/ShouChongPacket.h"
#include "core/DataPool.h"
#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "ui/panels/args/YueKaArgs.h"
#include "platform/runtime/Log.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "startup/config/StaticChongZhiPool.h"
#include "ui/panels/PanelArgs.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/UITool.h"

namespace {

// The buy buttons are held as labels, while binding, comparing and showing need their objects; an
// unset label gives null.
plat::GameObject* Obj(const plat::Ref<plat::UILabel>& label) { return label.Get() ? label.Get()->gameObject() : nullptr; }

// Any number other than 1 or 2 reads the permanent card, so callers have to keep to 1, 2 and 3.
int64_t EndOf(const PayModel& m, int card) {
    return card == 1 ? m.yuekaEndTime : card == 2 ? m.jikaEndTime : m.zskaEndTime;
}

// Tells whether the card's daily reward is already taken, with the same numbering and the same
// fallback to the permanent card as EndOf.
bool Got(const PayModel& m, int card) { return card == 1 ? m.yuekaGet : card == 2 ? m.jikaGet : m.zskaGet; }

} // namespace

void YueKaPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("container", container);
    v.Field("groupYueKa", groupYueKa);
    v.Field("groupJiKa", groupJiKa);
    v.Field("groupZsKa", groupZsKa);
    v.Field("btnQianDing0", btnQianDing0);
    v.Field("btnQianDing1", btnQianDing1);
    v.Field("btnQianDing2", btnQianDing2);
    v.Field("txtTimeYueKa", txtTimeYueKa);
    v.Field("txtTimeJiKa", txtTimeJiKa);
    v.Field("btnYongJiuShengXiao", btnYongJiuShengXiao);
    v.Field("btnYiJianLingQu", btnYiJianLingQu);
    v.Field("btnYiLingQu", btnYiLingQu);
    v.Field("lingQuPt", lingQuPt);
    v.Field("tsBtn", tsBtn);
}

void YueKaPanel::Start() {
    for (plat::GameObject* b : {Obj(btnQianDing0), Obj(btnQianDing1), Obj(btnQianDing2), btnYiJianLingQu.Get()})
        if (b) BindClick(b, "BtnClick", &YueKaPanel::BtnClick);
    const CallBackFunctionWithObject redraw(this, &YueKaPanel::ShowView);
    listeners_.Add(Opcodes::RESPONSE_CHONGZHI, redraw);
    // A purchase that ended without a credit lets the buy buttons take presses again.
    listeners_.Add(GameEventTypeDefine::PayFail, redraw);
    listeners_.Add(GameEventTypeDefine::PnClose, redraw);
    listeners_.Add(Opcodes::RESPONSE_SUCCESS_PACKAGE, CallBackFunctionWithObject(this, &YueKaPanel::OnResult));
    ShowView();
}

void YueKaPanel::OnDestroyed() {
    // Unsubscribing comes first, so the event below cannot trigger a redraw of a panel on its way
    // out; the object it carries is still needed, so the base class cleans up last.
    listeners_.RemoveAll();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

void YueKaPanel::OnRecord(const YueKaArgs& record) {
    Create(record.type);
}

void YueKaPanel::Create(int type) {
    nowType = type;
    if (plat::GameObject* ts = tsBtn.Get()) ts->SetLocalPosition(type == 0 ? plat::Vec3{0, 0, 0} : plat::Vec3{0, 325, 0});
    ShowView();
}

bool YueKaPanel::Claimable(int card) const {
    const PayModel* m = PayUi::Model();
    // A card the panel does not show is never claimable here. With type 2, an active quarter card
    // whose reward is untaken gives true, while an equally active month card gives false. The
    // model is tested first because the later terms read from it.
    return m && Shows(card) && PayModel::Active(EndOf(*m, card)) && !Got(*m, card);
}

void YueKaPanel::ShowView(const EventParam&) {
    PATCH_HOOK("YueKaPanel.ShowView", this);
    const PayModel* m = PayUi::Model();
    // Without a model the panel stays as it was last drawn.
    if (!m) return;
    const int64_t now = DataPool::ServerNow();
    const int64_t nowS = now / 1000;
    auto daysLeft = [&](int64_t end, int64_t& tm) {
        // Both times are cut to whole seconds, and a past end counts as zero. The text gives full
        // days only: 90000 seconds left read as 1 day, and 3600 seconds as 0 days although the
        // card still runs. The seconds go back through tm.
        tm = end / 1000 - nowS < 0 ? 0 : end / 1000 - nowS;
        return std::to_string(tm / 86400);
    };
    auto card = [&](int id, plat::Ref<plat::Widget>& group, plat::Ref<plat::UILabel>& btn, plat::Ref<plat::UILabel>& days,
                    int64_t end, int64_t& tm, const char* price) {
        if (plat::Widget* g = group.Get()) g->gameObject()->SetActive(Shows(id));
        // A hidden card returns early, so its texts and its stored seconds keep their earlier
        // values.
        if (!Shows(id)) return;
        // A card never bought has the end time 0, which lies before now, and so gets the text for
        // signing rather than the one for renewing.
        ScreenKit::Text(btn, std::string(price) + (end < now ? " 立即签订" : " 立即续订"));
        ScreenKit::Text(days, "限时契约剩余" + daysLeft(end, tm) + "天");
        ScreenKit::Clickable(Obj(btn), true);
    };
    card(1, groupYueKa, btnQianDing0, txtTimeYueKa, m->yuekaEndTime, yuekaTm, "￥30");
    card(2, groupJiKa, btnQianDing1, txtTimeJiKa, m->jikaEndTime, jikaTm, "￥68");
    // The permanent card is handled apart from the other two: it has no days to count and no
    // renewal, so once held, its buy button gives way to a mark.
    if (plat::Widget* g = groupZsKa.Get()) g->gameObject()->SetActive(Shows(3));
    if (Shows(3)) {
        const bool active = !(m->zskaEndTime < now);
        if (plat::GameObject* b = Obj(btnQianDing2)) b->SetActive(!active);
        ScreenKit::Show(btnYongJiuShengXiao, active);
        ScreenKit::Clickable(Obj(btnQianDing2), true);
    }
    // Only the visible groups are passed on, in the order month, quarter, permanent, so a hidden
    // card takes no part in the layout.
    std::vector<plat::Widget*> shown;
    for (auto [id, group] : {std::pair{1, &groupYueKa}, {2, &groupJiKa}, {3, &groupZsKa}})
        if (Shows(id) && group->Get()) shown.push_back(group->Get());
    if (plat::Widget* c = container.Get()) UITool::SetWidgetTop(c, shown, 0);
    // One claimable card among those shown is enough. The claim button and its dot appear
    // together, and the mark appears exactly when they do not.
    const bool claim = Claimable(1) || Claimable(2) || Claimable(3);
    ScreenKit::Show(btnYiJianLingQu, claim);
    ScreenKit::Show(lingQuPt, claim);
    ScreenKit::Show(btnYiLingQu, !claim);
    // The mark in place of the claim says why there is none: claimed today, or no card held.
    bool held = false;
    // Only the shown cards count. With all three shown and just the month card active but already
    // claimed, the mark says claimed today; with none active, it says no contract is signed.
    for (int id : {1, 2, 3}) held = held || (Shows(id) && PayModel::Active(EndOf(*m, id)));
    if (plat::UILabel* mark = btnYiLingQu.Get() ? btnYiLingQu->GetComponent<plat::UILabel>() : nullptr)
        mark->SetText(held ? kClaimedToday : kNoCard);
    // Releases the claim button after an earlier press, whichever event caused the redraw.
    ScreenKit::Clickable(btnYiJianLingQu.Get(), true);
}

void YueKaPanel::BtnClick(plat::GameObject* button) {
    if (!button) return;
    const PayModel* m = PayUi::Model();
    if (!m) return;
    if (button == btnYiJianLingQu.Get()) {
        // All three answers are taken before the first request goes out, so they rest on the same
        // state. With the month and permanent cards claimable, two requests are sent, the month
        // card's first.
        const bool month = Claimable(1), quarter = Claimable(2), permanent = Claimable(3);
        if (month) PayUi::Claim(ShouChongPacket::YUEKA, 0);
        if (quarter) PayUi::Claim(ShouChongPacket::JIKA, 0);
        if (permanent) PayUi::Claim(ShouChongPacket::ZSKA, 0);
        // A press that sent nothing leaves the button usable, since no answer would come to
        // release it.
        if (month || quarter || permanent) ScreenKit::Clickable(button, false);
        return;
    }
    int product = 0;
    // The product ids 1, 2 and 3 match the card types. The month and quarter cards can be bought
    // while active, which renews them; an active permanent card leaves the product at 0.
    if (button == Obj(btnQianDing0)) product = 1;
    else if (button == Obj(btnQianDing1)) product = 2;
    else if (button == Obj(btnQianDing2) && !PayModel::Active(m->zskaEndTime)) product = 3;
    // Reached with 0 for an unknown button or a permanent card already held; no payment is
    // started.
    if (!product) return;
    const StaticChongZhiVo* row = PayUi::Product(product);
    if (!row) {
        plat::Log::Error("YueKaPanel: no recharge product " + std::to_string(product));
        return;
    }
    // The button is blocked only if the payment was really started. A payment message or PayFail
    // then leads to ShowView, which releases it.
    if (ChongZhiRoute::Pay(*row, row->desc)) ScreenKit::Clickable(button, false);
}

void YueKaPanel::OnResult(const EventParam&) {
    // One press may have sent up to three claims under this packet id; a refusal of any one of
    // them releases the button.
    if (ScreenKit::Refused(ShouChongPacket().pktId)) ScreenKit::Clickable(btnYiJianLingQu.Get(), true);
}
