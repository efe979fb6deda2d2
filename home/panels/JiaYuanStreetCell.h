#pragma once
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "home/model/JieQuRoleVo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/runtime/Component.h"

class JiaYuanZhuangBanStage;

// One plot of the shown district: a free plot, or a home with its level, owner and a small
// picture of its yard. A tap visits the home, buys or moves to the plot, or, on the player's
// own home, closes the street.
class JiaYuanStreetCell : public plat::Component {
public:
    PLAT_COMPONENT(JiaYuanStreetCell)
    static constexpr int kMovePrice = 3000;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(int pos);
    void ShowView();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtPos, txtLevel, txtName;
    plat::Ref<plat::GameObject> groupKong, groupHouse;
    plat::Ref<plat::UITexture> imgZhuWu, imgFengBei;
    std::vector<plat::Ref<plat::GameObject>> nongTianCells;
    plat::Ref<JiaYuanZhuangBanStage> zhuangban;
    std::optional<JieQuRoleVo> jieQuRoleVo;
    int pos = 0;
    int lastJie = 0, lastqu = 0, lastPos = 0;

protected:
    void OnDestroyed() override;

private:
    void Move();
    void WatchMove(const EventParam& = {});
    BusListeners moveWatch_;
};
