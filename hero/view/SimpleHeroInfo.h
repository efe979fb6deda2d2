#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class SimpleHeroVo;
class SpineHeroView;
struct StaticHeroVo;

// The hero plate of a light record (another player's hero or a mode's own roster) with the hero
// row its caller gives.
class SimpleHeroInfo : public plat::Component {
public:
    PLAT_COMPONENT(SimpleHeroInfo)

    static constexpr int kDefaultRenderQ = 21;

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<SimpleHeroVo> heroVo, const StaticHeroVo* staticHeroVo);
    void ChangeRenderQ(int renderQ);

    plat::Ref<plat::UILabel> txtName, txtJie, txtLevel, txtDingWei;
    std::vector<plat::Ref<plat::GameObject>> xx;
    plat::Ref<plat::UISprite> imgColor, imgNameBg, imgType;
    plat::Ref<plat::GameObject> heroViewParent;
    plat::Ref<SpineHeroView> heroView;
    std::shared_ptr<SimpleHeroVo> heroVo;
    const StaticHeroVo* staticHero = nullptr;
    bool nameCenter = true;
    int renderQ = kDefaultRenderQ;

private:
    void Show();
};
