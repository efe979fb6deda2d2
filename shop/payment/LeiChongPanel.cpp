/*
 * Lists the current tier's rewards and rebuilds the whole list on each recharge answer. Pairs
 * turns the table rows into bars, ShowView loads them and restores the scroll offset, and
 * UpdateLeichong drops that last step for the next redraw only.
 */
#include "shop/payment/LeiChongPanel.h"

#include "core/EventCenter.h"
#include "core/GameEventTypeDefine.h"
#include "core/Opcodes.h"
#include "platform/script/PatchHooks.h"
#include "platform/widgets/UIPanel.h"
#include "shop/payment/PayModel.h"
#include "shop/payment/PayUi.h"
#include "startup/config/StaticActivePool.h"
#include "startup/config/StaticDataPool.h"
#include "ui/lists/EndlessScrollView.h"

void LeiChongPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("myScroller", myScroller);
}

void LeiChongPanel::Start() {
    listeners_.Add(Opcodes::RESPONSE_CHONGZHI, CallBackFunctionWithObject(this, &LeiChongPanel::ShowView));
    listeners_.Add(GameEventTypeDefine::UpdateLeiChong, CallBackFunctionWithObject(this, &LeiChongPanel::UpdateLeichong));
    ShowView();
}

void LeiChongPanel::OnDestroyed() {
    listeners_.RemoveAll();
    if (EventCenter::instance) EventCenter::instance->CallEvent(GameEventTypeDefine::CloseMainBtns, plat::ObjRef(gameObject()));
    BasePanel::OnDestroyed();
}

std::vector<LeiChongPair> LeiChongPanel::Pairs(int32_t rmb, int32_t t) {
    std::vector<LeiChongPair> pairs;
    const StaticDataPool* tables = StaticDataPool::instance;
    if (!tables || !tables->staticActivePool) return pairs;
    const std::vector<const StaticActiveVo*> rows = tables->staticActivePool->GetStaticLeiChongVo(rmb, t);
    if (rows.empty()) return pairs;
    // Five rows give the pairs 0-1 and 2-3 here and leave row 4 for the odd case below.
    for (size_t i = 0; i + 1 < rows.size(); i += 2) pairs.push_back({{rows[i]}, {rows[i + 1]}});
    // The last amount of tier 2 is 2 * 20000 = 40000. Until that row is in the list, a locked cell
    // stands after the rows.
    const bool lastOfTier = rows.back()->week == t * 20000;
    if (rows.size() % 2 == 0) {
        if (!lastOfTier) pairs.push_back({{nullptr}});
    } else {
        // The flag decides the second cell: hidden after the tier's last reward, locked otherwise.
        pairs.push_back({{rows.back()}, {nullptr, lastOfTier}});
    }
    return pairs;
}

void LeiChongPanel::ShowView(const EventParam&) {
    PATCH_HOOK("LeiChongPanel.ShowView", this);
    const PayModel* m = PayUi::Model();
    EndlessScrollView* list = myScroller.Get();
    if (!m || !list) return;
    const plat::UIPanel* clip = list->panel.Get();
    // Read before the list is emptied, or the place to return to would be lost.
    const plat::Vec2 offset = clip ? clip->clipOffset() : plat::Vec2{};
    list->Remove();
    for (LeiChongPair& pair : Pairs(m->rmb, m->GetLeiChongDangCi())) list->AddChild(kBarPath, std::move(pair));
    list->Init();
    if (ifScroll) list->MoveToOffset(offset);
    ifScroll = true;
}

void LeiChongPanel::UpdateLeichong(const EventParam&) { ifScroll = false; }
