#pragma once
#include <optional>

#include "core/BusListeners.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"

namespace plat {
class UISprite;
class UITexture;
} // namespace plat

// One free-pick candidate. A tap tells everyone through the bus; every cell then redraws its
// mark from the component's shared selection.
class KuangYeZhanChangQuanXuanCell : public plat::Component {
public:
    PLAT_COMPONENT(KuangYeZhanChangQuanXuanCell)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const StaticHeroVo* row);
    void OnSelect(const EventParam& = {});
    void BtnClick(plat::GameObject* go);

    plat::Ref<plat::GameObject> objContainer, objXuanZe, objBan;
    plat::Ref<plat::UISprite> imgColorBg;
    plat::Ref<plat::UITexture> imgIcon;
    std::optional<StaticHeroVo> staticHeroVo;

protected:
    void OnDestroyed() override;

private:
    void Hook();
    BusListeners listeners_;
    bool hooked_ = false;
};
