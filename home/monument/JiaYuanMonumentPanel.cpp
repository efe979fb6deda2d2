/*
 * Shows the monument's level, upgrade costs and player list, and sends the home requests behind
 * its buttons. Start subscribes to the home and list messages, asks the server for the list and
 * draws once from the data already held. After that ShowView runs on each home message and
 * ShowFeiQiu on each list message. BtnClick checks the conditions locally before sending, and
 * clickZhaoHuan links a sent summon to the home message that closes the panel.
 */
#include "home/monument/JiaYuanMonumentPanel.h"

#include "core/DataPool.h"
#include "home/model/FeiQiuModel.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JiaYuanPacket.h"
#include "home/monument/JiaYuanMonumentBar.h"
#include "home/panels/HomeUi.h"
#include "platform/runtime/FieldVisitor.h"
#include "platform/widgets/Widget.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "ui/lists/EndlessScrollView.h"
#include "ui/panels/PANEL_ID.h"
#include "ui/text/AITool.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/WidgetAlign.h"

namespace {

// An unset button or one without a widget gives an empty Ref, so the align list may hold empty
// entries.
plat::Ref<plat::Widget> WidgetOf(const plat::Ref<plat::GameObject>& go) {
    return plat::Ref<plat::Widget>(go.Get() ? go.Get()->GetComponent<plat::Widget>() : nullptr);
}

} // namespace

void JiaYuanMonumentPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtLevel", txtLevel);
    v.Field("txtExp", txtExp);
    v.Field("txtGold", txtGold);
    v.Field("scroller", scroller);
    v.Field("widgetAlign", widgetAlign);
    v.Field("btnAnPai", btnAnPai);
    v.Field("btnLevelUp", btnLevelUp);
    v.Field("btnZhaoHuan", btnZhaoHuan);
    v.Field("btnInfo", btnInfo);
    v.Field("btnKaPianZhaoHuan", btnKaPianZhaoHuan);
}

void JiaYuanMonumentPanel::Start() {
    BasePanel::Start();
    for (auto* b : {&btnAnPai, &btnLevelUp, &btnZhaoHuan, &btnInfo, &btnKaPianZhaoHuan})
        if (b->Get()) BindClick(b->Get(), "BtnClick", &JiaYuanMonumentPanel::BtnClick);
    // Both listeners go in before the list request below, so its answer cannot arrive unheard.
    listeners_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanMonumentPanel::ShowView));
    listeners_.Add(FeiQiuModel::kPd, RefCallback(this, &JiaYuanMonumentPanel::ShowFeiQiu));
    // The list stays hidden until its message arrives and ShowFeiQiu turns it on.
    if (EndlessScrollView* list = scroller.Get()) list->gameObject()->SetActive(false);
    JiaYuanPacket(JiaYuanPacket::FEIQIU_LIST).Send();
    ShowView();
}

void JiaYuanMonumentPanel::OnDestroyed() {
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void JiaYuanMonumentPanel::ShowView(const EventParam&) {
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!m) return;
    const StaticDataPool* t = StaticDataPool::instance;
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(m->feiqiuLevel));
    // The row of the current level holds the cost of raising it. Without a table or a row it
    // becomes null: the cost labels keep their old text and BtnClick ignores the upgrade button.
    staticFeiQiuVo = t && t->staticJiaYuanFeiQiuPool ? t->staticJiaYuanFeiQiuPool->GetStaticDataVo(m->feiqiuLevel) : nullptr;
    if (staticFeiQiuVo) {
        ScreenKit::Text(txtExp, std::to_string(staticFeiQiuVo->needExp));
        ScreenKit::Text(txtGold, std::to_string(staticFeiQiuVo->needGold));
    }
    WidgetAlign* align = widgetAlign.Get();
    // Assigning a new list on every message keeps the card button, appended further down, from
    // piling up.
    if (align) align->items = {WidgetOf(btnZhaoHuan)};
    // The home message that answers a free summon closes the panel.
    if (clickZhaoHuan) return ScreenKit::Close(PANEL_ID::JiaYuanMonumentPanel);
    // A non-zero time means today's free summon is spent: its button turns grey, and the card
    // button appears if the bag holds a card.
    if (m->feiqiuTime != 0) {
        AITool::SetImgGrey(btnZhaoHuan.Get(), true);
        const bool card = HomeUi::HasItem(kCard);
        ScreenKit::Show(btnKaPianZhaoHuan, card);
        if (card && align) align->items.push_back(WidgetOf(btnKaPianZhaoHuan));
    } else {
        AITool::SetImgGrey(btnZhaoHuan.Get(), false);
        ScreenKit::Show(btnKaPianZhaoHuan, false);
    }
    if (align) align->SetCenter(true, 34);
}

void JiaYuanMonumentPanel::ShowFeiQiu(const EventParam&) {
    EndlessScrollView* list = scroller.Get();
    const DataPool* p = DataPool::instance;
    if (!list || !p || !p->feiQiuModel) return;
    list->gameObject()->SetActive(true);
    // Old rows must go before the new ones are added, or a second list message would append every
    // player again; Init follows the last row.
    list->Remove();
    for (const FeiQiuVo& vo : p->feiQiuModel->roleVos) list->AddChild(JiaYuanMonumentBar::kTemplate, std::any(vo));
    list->Init();
}

void JiaYuanMonumentPanel::BtnClick(plat::GameObject* btn) {
    const JiaYuanModel* m = JiaYuanModel::Own();
    if (!btn || !m) return;
    if (btn == btnAnPai.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanWorkPanel);
    } else if (btn == btnInfo.Get()) {
        ScreenKit::Open(PANEL_ID::JiaYuanMonumentInfoPanel);
    } else if (btn == btnLevelUp.Get()) {
        if (!staticFeiQiuVo) return;
        // The monument may rise only while it is below the main house: with the monument at 4 and
        // the house at 5 this goes on, at 5 and 5 it stops with the tip.
        if (m->feiqiuLevel >= m->homeLevel) return ScreenKit::Tip("非酋丰碑等级不能超过主屋等级");
        // Copied by value because the confirmation runs later, when a home message may have
        // pointed staticFeiQiuVo at another row or at null. The balance is checked at that moment
        // too, not when the question opens.
        const int64_t exp = staticFeiQiuVo->needExp, gold = staticFeiQiuVo->needGold;
        ScreenKit::Confirm("升级非酋丰碑需要花费" + std::to_string(exp) + "家园经验、" + std::to_string(gold) + "金币，是否升级？",
                        plat::ObjRef(gameObject()), [exp, gold] {
                            if (!HomeUi::CanPayLevelUp(exp, gold)) return;
                            JiaYuanPacket pkt(JiaYuanPacket::LEVEL_UP);
                            pkt.buildType = 3;
                            pkt.Send();
                        });
    } else if (btn == btnZhaoHuan.Get()) {
        if (m->feiqiuTime != 0) return ScreenKit::Tip("今日已召唤非酋");
        JiaYuanPacket(JiaYuanPacket::FEIQIU_SUMMON).Send();
        // From here on, the next home message that reaches ShowView closes the panel instead of
        // redrawing the summon buttons.
        clickZhaoHuan = true;
    } else if (btn == btnKaPianZhaoHuan.Get()) {
        // The card has its own condition: feiqiuHp must be 0, whatever feiqiuTime says.
        if (m->feiqiuHp != 0) return ScreenKit::Tip("您的家园已召唤非酋");
        ScreenKit::Confirm("是否使用非酋召唤卡", plat::ObjRef(gameObject()), [] {
            JiaYuanPacket pkt(JiaYuanPacket::USE_ITEM);
            pkt.buildType = 3;
            pkt.index = kCard;
            pkt.Send();
            ScreenKit::Close(PANEL_ID::JiaYuanMonumentPanel);
        });
    }
}
