#pragma once
#include "ui/panels/BasePanel.h"

// The bag-nearly-full prompt: go to the forge, or smelt every unlocked piece of quality 4 or
// lower at once.
class QuickRongLianPanel : public BasePanel {
public:
    PLAT_COMPONENT(QuickRongLianPanel)

    static constexpr int kForgePage = 5;
    static constexpr int kMaxQuality = 4;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnDaZao;
    plat::Ref<plat::GameObject> btnRongLian;
};
