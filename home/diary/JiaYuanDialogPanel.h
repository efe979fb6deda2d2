#pragma once
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The home diary (1097): the own home's entries, newest first.
class JiaYuanDialogPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanDialogPanel)
    static constexpr const char* kBar = "UI/JiaYuanPanel/JiaYuanDialogPanel/JiaYuanDialogBar";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();

    plat::Ref<EndlessScrollView> scroller;
};
