#pragma once
#include <string>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// The first visit of a season: the player's plane and its two lines typed out one character a
// step; closing it opens the hub.
class WeiMianZhanBaoMingFirstPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanBaoMingFirstPanel)
    static constexpr float kStep = 1.5f;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void Step();

    plat::Ref<plat::UILabel> txtTianQi1, txtTianQi2, txtFeiLun1, txtFeiLun2;
    plat::Ref<plat::GameObject> objTianQi, objFeiLun;
    plat::Ref<plat::UILabel> txtWord1, txtWord2;
    std::string originStr1, originStr2;
    float lastTime = 0;
    int nowIndex = 0;
};
