#pragma once
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class HeroVo;
class SpineHeroView;
struct StaticHeroVo;

// The hero plate of an owned hero: animated figure, name, grade letter, name plate, level, rank,
// stars and role text. It shows the hero model's latest record of its hero on every hero push,
// except inside the friend panel, where it keeps the friend's record.
class NowHeroInfo : public plat::Component {
public:
    PLAT_COMPONENT(NowHeroInfo)

    static constexpr int kDefaultRenderQ = 21;

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<HeroVo> obj);
    // The figure's drawing depth.
    void ChangeRenderQ(int renderQ);

    plat::Ref<plat::UILabel> txtName, txtJie, txtLevel, txtXingXing, txtDingWei;
    std::vector<plat::Ref<plat::GameObject>> xx;
    plat::Ref<plat::UISprite> imgColor, imgNameBg, imgType;
    plat::Ref<plat::GameObject> heroViewParent;
    plat::Ref<SpineHeroView> heroView;
    std::shared_ptr<HeroVo> heroVo;
    const StaticHeroVo* staticHero = nullptr;
    bool nameCenter = true;
    int renderQ = kDefaultRenderQ;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Show();
    void OnHeroPush(const EventParam&);
    bool listening_ = false;
};
