#pragma once
#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct LaXiangVo;
struct StaticHeroVo;
struct StaticLaXiangVo;

// One figure's tile on the museum board: picture, quality, level and stage, its marks and red
// dot. It redraws on a pd 1092 that names its figure; a tap opens the figure info screen.
class LaXiangCell : public plat::Component {
public:
    PLAT_COMPONENT(LaXiangCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(const StaticLaXiangVo* row);
    void Show(const EventParam& msg = {});
    void OnResLoadComplete();
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::UISprite> imgColor, imgColorBg, imgJiaCheng;
    plat::Ref<plat::UILabel> txtLevel, txtJie;
    plat::Ref<plat::GameObject> imgKeJiHuo, imgPt;
    const StaticLaXiangVo* staticVo = nullptr;
    const StaticHeroVo* staticHeroVo = nullptr;
    int32_t figureId = 0; // the row's key, kept because the row itself may be reloaded
    const LaXiangVo* laxiangVo = nullptr;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
