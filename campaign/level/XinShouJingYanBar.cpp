/*
 * Draws one newbie level reward and sends the request to claim it. Create copies the row, fills
 * the icon slots from the reward text, and picks one of three states from the role's level and the
 * claimed list. A claim changes nothing here: the row shows it only when Create runs again with an
 * updated model.
 */
#include "campaign/level/XinShouJingYanBar.h"

#include "campaign/level/XingShouJingYanModel.h"
#include "campaign/level/XingShouJingYanPacket.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/widgets/UILabel.h"
#include "ui/rewards/DropItem.h"
#include "ui/widgets/BindTap.h"

void XinShouJingYanBar::Fields(plat::FieldVisitor& v) {
    EndlessScrollerBar::Fields(v);
    v.Field("txtTitle", txtTitle);
    v.Field("btnFinish", btnFinish);
    v.Field("btnLingQu", btnLingQu);
    v.Field("objWeiWanCheng", objWeiWanCheng);
    v.Field("drops", drops);
}

void XinShouJingYanBar::Start() {
    EndlessScrollerBar::Start();
    if (btnLingQu)
        BindTap(this, btnLingQu.Get(), "ClickBtn", &XinShouJingYanBar::ClickBtn);
}

void XinShouJingYanBar::Create(const std::any& data) {
    if (const auto* row = std::any_cast<StaticXinShouJingYanVo>(&data)) staticVo = *row;
    if (txtTitle) txtTitle->SetText("Lv." + std::to_string(staticVo.level));
    // All slots are hidden first, so a row with fewer rewards than the last one leaves no old
    // icons showing.
    for (auto& d : drops)
        if (DropItem* icon = d.Get()) icon->gameObject()->SetActive(false);
    size_t i = 0, from = 0;
    const std::string& reward = staticVo.reward;
    // Splits at "#": for "a#b" the first pass takes "a" and sets from to 2, the second takes "b"
    // and sets it to 4, past the size of 3, which ends the loop. Parts beyond the last slot are
    // not shown.
    while (from <= reward.size() && i < drops.size()) {
        size_t at = reward.find('#', from);
        if (at == std::string::npos) at = reward.size();
        const std::string part = reward.substr(from, at - from);
        from = at + 1;
        if (DropItem* icon = drops[i].Get()) {
            icon->gameObject()->SetActive(true);
            icon->Create(part, false);
        }
        ++i;
    }
    const DataPool* p = DataPool::instance;
    const int level = p ? p->roleVo.level : 0;
    const bool claimed = p && p->xingshouJingYanModel && p->xingshouJingYanModel->HadGet(staticVo.id);
    const bool reached = level >= staticVo.level;
    // The three conditions exclude each other, so exactly one state is on for any level and claim.
    if (btnFinish) btnFinish->SetActive(reached && claimed);
    if (btnLingQu) btnLingQu->SetActive(reached && !claimed);
    if (objWeiWanCheng) objWeiWanCheng->SetActive(!reached);
}

void XinShouJingYanBar::ClickBtn(plat::GameObject*) {
    XingShouJingYanPacket pkt;
    pkt.id = staticVo.id;
    if (GameMain::instance) GameMain::instance->Send(pkt);
}
