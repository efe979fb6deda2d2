#pragma once
#include <memory>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "ui/lists/EndlessScrollerBar.h"

class HeroTuJianVo;
struct StaticHeroTuJianVo;

// An advanced hall in the hall list: its picture and a dot when an idle hero fits an empty
// slot; a tap opens the hall (347).
class TuJianGuanGaoJiBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(TuJianGuanGaoJiBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* goObj) override;
    void ShowRedPoint(const EventParam& = {});

    const StaticHeroTuJianVo* staticVo = nullptr;
    std::shared_ptr<HeroTuJianVo> nowTuJianVo;
    plat::Ref<plat::UITexture> bg;
    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::GameObject> pt;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool started_ = false;
};
