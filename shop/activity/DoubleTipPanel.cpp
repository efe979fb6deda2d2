/*
 * Shows the tip of one feature: Create picks its description and swaps the go button with the
 * not-open marker, and a tap checks the window again before leaving.
 */
#include "shop/activity/DoubleTipPanel.h"

#include "platform/script/PatchHooks.h"
#include "platform/widgets/UILabel.h"
#include "shop/activity/DoubleSystem.h"
#include "ui/widgets/ScreenKit.h"

void DoubleTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("btnGo", btnGo);
    v.Field("weikaifang", weikaifang);
    v.Field("txts", txts);
}

void DoubleTipPanel::Start() {
    if (plat::GameObject* b = btnGo.Get()) BindClick(b, "BtnGo", &DoubleTipPanel::BtnGo);
}

void DoubleTipPanel::Create(int t) {
    PATCH_HOOK("DoubleTipPanel.Create", this);
    type = t;
    // Hiding all labels first lets Create run again for another type. If txts has no label at that
    // index, no description shows, but the button and marker are still set.
    for (const auto& l : txts)
        if (plat::UILabel* label = l.Get()) label->gameObject()->SetActive(false);
    if (t >= 0 && size_t(t) < txts.size())
        if (plat::UILabel* label = txts[size_t(t)].Get()) label->gameObject()->SetActive(true);
    const bool open = DoubleSystem::IsOpen(t);
    ScreenKit::Show(btnGo, open);
    ScreenKit::Show(weikaifang, !open);
}

void DoubleTipPanel::BtnGo(plat::GameObject*) {
    // The window may have closed while the tip was open.
    if (DoubleSystem::IsOpen(type)) DoubleSystem::Go(type);
}
