#pragma once
#include <string>
#include <vector>

#include "herocraft/recruit/ZhaoMuReward100Cell.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
class UILabel;
class Widget;
} // namespace plat
class EndlessScrollView;
class TweenController;

// The hundred-pull result (panel 105): every hero drawn, once per hero with its count, highest
// grade first, and the again button with the hundred price.
class ZhaoMuReward100Panel : public BasePanel {
public:
    PLAT_COMPONENT(ZhaoMuReward100Panel)

    static constexpr const char* kRowTemplate = "UI/ZhaoMuPanel/ZhaoMuReward100Cell";

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& reward);
    void BtnClick(plat::GameObject* btn);
    // The merged rows of a hundred-pull reward text, in shown order.
    static std::vector<ZhaoMuRewardData> Rows(const std::string& reward);

    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<TweenController> tcButton;
    plat::Ref<plat::TweenPosition> tpXueJing;
    plat::Ref<plat::GameObject> btnAgain, objSale, groupXueJing, groupXueJingUp;
    plat::Ref<plat::UILabel> txtZuanShi, txt100Item;
    plat::Ref<plat::Widget> imgZuanShi, img100Item, container;

    std::string rewardStr;
    int price = 0;
    int costItemNum = 0;
    std::vector<ZhaoMuRewardData> rows;

protected:
    void Start() override;
};
