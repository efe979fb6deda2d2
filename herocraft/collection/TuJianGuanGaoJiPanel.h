#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "herocraft/collection/TuJianGuanCell.h"
#include "ui/panels/BasePanel.h"

// An advanced hall (347): six slots with their figures and the three set-bonus steps, lit as
// the hall fills.
class TuJianGuanGaoJiPanel : public BasePanel {
public:
    PLAT_COMPONENT(TuJianGuanGaoJiPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticHeroTuJianVo* vo);
    using BasePanel::Show;
    void Show(const EventParam& obj);

    const StaticHeroTuJianVo* staticVo = nullptr;
    std::vector<plat::Ref<TuJianGuanCell>> cells;
    plat::Ref<plat::UILabel> txtFangDa2, txtFangDa4, txtFangDa6, txtName;
    plat::Color colorOpen{0.38f, 0.9f, 0.6f, 1};
    plat::Color colorClose{0.5f, 0.5f, 0.5f, 1};

protected:
    void OnDestroyed() override;

private:
    bool started_ = false;
};
