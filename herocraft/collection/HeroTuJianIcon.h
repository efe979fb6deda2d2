#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"

struct StaticHeroVo;
using TuJianHeroList = std::shared_ptr<const std::vector<const StaticHeroVo*>>;

// A hero of the catalogue: its icon, frame and short name, a silhouette until one is owned. A
// tap opens the template info panel, paging through every hero the tab shows.
class HeroTuJianIcon : public plat::Component {
public:
    PLAT_COMPONENT(HeroTuJianIcon)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo* data, TuJianHeroList allHeros);
    void Show(const EventParam& = {});
    void BtnClick(plat::GameObject* goObj);

    const StaticHeroVo* staticHero = nullptr;
    TuJianHeroList allHeros;
    plat::Ref<plat::UITexture> icon;
    plat::Ref<plat::UISprite> colorBg;
    plat::Ref<plat::UILabel> txtName;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool started_ = false;
};
