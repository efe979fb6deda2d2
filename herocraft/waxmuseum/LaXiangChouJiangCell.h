#pragma once
#include "herocraft/waxmuseum/LaXiangVo.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"

class DropItem;

// One slot of the lottery board: its prize, what is left of it, and a figure's grade letter.
class LaXiangChouJiangCell : public plat::Component {
public:
    PLAT_COMPONENT(LaXiangChouJiangCell)

    // Item ids from kFirstFigureItem on, kGradedItems of them, show a figure's grade letter:
    // the figure items and the one id just above them.
    static constexpr int32_t kFirstFigureItem = 4000036;
    static constexpr int32_t kGradedItems = 99965;

    void Fields(plat::FieldVisitor& v) override;

    void Create(const LaXiangChouJiangVo* vo);
    void Show();
    // The slot's count again from the model; an emptied slot turns black and stays so until
    // the board is rebuilt.
    void Update1();

    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::UILabel> txtNum;
    plat::Ref<plat::UISprite> imgColor;
    bool hasVo = false;
    LaXiangChouJiangVo choujiangVo;

private:
    void Tint(const plat::Color& c);
};
