/*
 * Declares the panel for the first home expansion, with its two thresholds shared by the progress
 * display and the check on the button.
 */
#pragma once
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

// The first expansion of the home (1148): dwelling level 12 and 100 pieces of furniture.
class JiaYuanKuoJianPanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanKuoJianPanel)
    static constexpr int kLevel = 12, kPieces = 100;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void ShowView();
    void BtnClick(plat::GameObject* btn);

    // Furniture pieces of type 1 as counted by the last full ShowView, not a live number.
    int jiajuCount = 0;
    plat::Ref<plat::UILabel> txtTiaoJian1, txtTiaoJian2, txtProgress1, txtProgress2;
    plat::Ref<plat::UISprite> imgProgress1, imgProgress2;
    plat::Ref<plat::GameObject> objWanCheng1, objWanCheng2, btnKuoJian, btnGo1, btnGo2;
};
