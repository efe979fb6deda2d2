#pragma once
#include "core/CallBack.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
}

// One chapter of the review's chapter menu.
class JuQingHuiGuMenuBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(JuQingHuiGuMenuBar)

    static constexpr const char* kTemplate = "UI/JuQingPanel/JuQingHuiGuPanel/JuQingHuiGuMenuBar";

    // The row's data: the chapter and what choosing it calls.
    struct Item {
        int charpterId = 0;
        CallBackFunctionWithObject func;
    };

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;

    plat::Ref<plat::UILabel> txtTitle, txtCharpter;
    int charpterId = 0;
    CallBackFunctionWithObject func;
};
