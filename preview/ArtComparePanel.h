#pragma once
#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UIPanel;
} // namespace plat
class SelectGroup;

// Artists' side-by-side check: two groups of art in one scroll panel, one group per tab.
class ArtComparePanel : public BasePanel {
public:
    PLAT_COMPONENT(ArtComparePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // Shows the group of tab `index` (1 or 2; any other shows none) from the top of the panel.
    void ChangeSelect(int index);

    plat::Ref<plat::UIPanel> panel;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::GameObject> groupGuaiWu;
    plat::Ref<plat::GameObject> groupSSS;
};
