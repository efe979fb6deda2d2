#pragma once
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
}

// One trial tier full-screen (1338): its level marks (a tap fights that level), the attempts (a
// tap buys more), the day's modifier and a sliding info group. Opened by id only; without
// `Create` it shows tier 1.
class LaXiangFuBenDifficultPanel : public BasePanel {
public:
    PLAT_COMPONENT(LaXiangFuBenDifficultPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int type);
    using BasePanel::Show;
    void Show(const EventParam&);
    void ClickBtn(plat::GameObject* btn);

    plat::Ref<plat::GameObject> btnInfo, groupInfo;
    plat::Ref<plat::UITexture> imgBg;
    plat::Ref<plat::UISprite> imgAdd, imgType;
    plat::Ref<plat::UILabel> txtTime;
    std::vector<plat::Ref<plat::UISprite>> groupNanDu;
    plat::Ref<plat::TweenPosition> tw;

    int fubenType = 1;
    plat::Vec3 infoY{};

protected:
    void OnDestroyed() override;

private:
    void Colliders(bool on);
    void Fight(int n);
    BusListeners listeners_;
};
