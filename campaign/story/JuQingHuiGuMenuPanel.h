#pragma once
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;

// The review's chapter menu (202): the chapters with descriptions, up to the current one.
class JuQingHuiGuMenuPanel : public BasePanel {
public:
    PLAT_COMPONENT(JuQingHuiGuMenuPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const CallBackFunctionWithObject& cb, int maxCharpter);

    plat::Ref<EndlessScrollView> scroller;
    CallBackFunctionWithObject cb;
    int maxCharpter = 1;
};
