#pragma once
#include <cstdint>
#include <memory>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

struct PackageVo;
struct StaticLaXiangVo;

// The figure exchange (324): copies of one figure from the bag (left) for as many of another
// figure of the same quality (right), for wax coins per copy. Both sides are picked in the item
// picker (323), which answers through the shared selection and event 10000079.
class LaXiangExchangePanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangExchangePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView();
    void ChangeNum();
    void ClickBtnChoose(plat::GameObject* = nullptr);
    void ClickBtnResult(plat::GameObject* = nullptr);
    void ClickBtnChooeseHero(plat::GameObject* = nullptr);
    void ClickBtnResultHero(plat::GameObject* = nullptr);
    void ClickBtnExchange(plat::GameObject* = nullptr);
    void ClickNum(plat::GameObject* btn);
    void SelectItem(const EventParam& = {});
    void SuccessPackage(const EventParam& = {});

    plat::Ref<plat::UILabel> txtLaXiangBi, txtName0, txtName1, txtHaveNum, txtNum, txtCost;
    plat::Ref<plat::GameObject> btnChooese, btnChooeseHero, btnResult, btnResultHero, btnExchange;
    plat::Ref<plat::GameObject> btnAdd, btnMinus, btnMax, btnMin;
    plat::Ref<plat::UITexture> imgHero0, imgHero1;

    // Copies of the picked entries: the picker's own go with it.
    std::shared_ptr<PackageVo> nowChooseItem, nowResultItem;
    const StaticLaXiangVo* nowChooseLaXiangVo = nullptr;
    const StaticLaXiangVo* nowResultLaXiangVo = nullptr;
    int32_t maxNum = 0;
    int32_t nowNum = 1;
    // Which side the picker fills: 0 the figure to consume, 1 the target.
    static int nowSelectType;

protected:
    void OnDestroyed() override;

private:
    void ShowSide(const std::shared_ptr<PackageVo>& entry, const StaticLaXiangVo*& row, plat::GameObject* empty,
                  plat::GameObject* filled, const plat::Ref<plat::UITexture>& icon, const plat::Ref<plat::UILabel>& name);
    void OpenPicker(std::vector<std::shared_ptr<PackageVo>> entries);
    BusListeners listeners_;
};
