/*
 * Switches between two groups of art by tab. Start hooks the tab group's callback to ChangeSelect
 * and opens the first tab; ChangeSelect hides both groups, resets the scroll panel and shows the
 * chosen one.
 */
#include "preview/ArtComparePanel.h"

#include "platform/widgets/UIPanel.h"
#include "ui/widgets/SelectGroup.h"

void ArtComparePanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("panel", panel);
    v.Field("selectGroup", selectGroup);
    v.Field("groupGuaiWu", groupGuaiWu);
    v.Field("groupSSS", groupSSS);
}

void ArtComparePanel::Start() {
    Dispatch("Start", [this] {
        if (SelectGroup* group = selectGroup.Get()) {
            // The callback holds a Ref and checks it on each call, so it does nothing once the
            // panel is gone.
            plat::Ref<ArtComparePanel> self(this);
            group->callBack = CallBackFunctionWithInt::Keyed(this, 0, [self](int index) {
                if (ArtComparePanel* p = self.Get())
                    p->Dispatch("ChangeSelect", [p, index] { p->ChangeSelect(index); }, index);
            });
        }
        // Called directly too, so the first group shows even without a tab group.
        ChangeSelect(1);
        if (SelectGroup* group = selectGroup.Get()) group->SetIndex(1);
    });
}

void ArtComparePanel::ChangeSelect(int index) {
    if (plat::GameObject* g = groupGuaiWu.Get()) g->SetActive(false);
    if (plat::GameObject* g = groupSSS.Get()) g->SetActive(false);
    if (plat::UIPanel* p = panel.Get()) {
        p->gameObject()->SetLocalPosition({45, 135, 0});
        p->SetClipOffset({0, 0});
    }
    if (index == 1) {
        if (plat::GameObject* g = groupGuaiWu.Get()) g->SetActive(true);
    } else if (index == 2) {
        if (plat::GameObject* g = groupSSS.Get()) g->SetActive(true);
    }
}
