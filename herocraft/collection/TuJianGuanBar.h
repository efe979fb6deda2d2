#pragma once
#include <vector>

#include "core/CallBack.h"
#include "herocraft/collection/TuJianGuanCell.h"
#include "ui/lists/EndlessScrollerBar.h"

struct StaticHeroTuJianVo;

// An ordinary hall in the hall list: its name and its six slots in place.
class TuJianGuanBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(TuJianGuanBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void Show(const EventParam& = {});

    const StaticHeroTuJianVo* staticVo = nullptr;
    plat::Ref<plat::UILabel> txtName;
    std::vector<plat::Ref<TuJianGuanCell>> cells;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool started_ = false;
};
