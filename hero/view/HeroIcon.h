#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat
class HeroVo;
class SimpleHeroVo;
struct StaticHeroVo;

// The square hero icon: portrait, quality frame, grade letter, level, rank, stars, role icon and
// short name, for an owned record or a light one; a click opens the hero's info panel.
class HeroIcon : public plat::Component {
public:
    PLAT_COMPONENT(HeroIcon)

    // The hero info panel (2009) opened on a hero's row, as a tap on an icon opens it.
    static void ShowInfo(const StaticHeroVo& hero);

    void Fields(plat::FieldVisitor& v) override;

    // An owned or server-sent record; null shows the empty icon.
    void CreateHeroVo(std::shared_ptr<HeroVo> heroVo);
    // A light record; null hides the icon. When both records are set the light one wins.
    void CreateRankIcon(std::shared_ptr<SimpleHeroVo> simpleVo);
    void HideInfo();

    bool showInfo = true;
    plat::Ref<plat::UILabel> txtLevel, txtJie, txtName;
    plat::Ref<plat::UISprite> imgColor, iconBg, imgType;
    plat::Ref<plat::UITexture> icon;
    std::vector<plat::Ref<plat::GameObject>> xxs;
    std::shared_ptr<HeroVo> heroVo;
    std::shared_ptr<SimpleHeroVo> simpleVo;
    const StaticHeroVo* staticHero = nullptr;

protected:
    void OnCreated() override;

private:
    void Show();
    void ShowStars(int star);
    void Click(plat::GameObject*);
};
