#pragma once
#include <memory>
#include <optional>

#include "platform/runtime/GameObject.h"
#include "pvp/battlefield/model/ZhanChangRecords.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UITexture;
} // namespace plat

// One place of the run's row under the picks: a hero drafted so far, or an empty place that
// carries the marker when the draft pick in progress fills it.
class KuangYeZhanChangChuChiCell : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(KuangYeZhanChangChuChiCell)
    using Data = std::shared_ptr<KuangYeZhanChangHeroVo>; // none for an empty place

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<plat::UITexture> imgIcon;
    plat::Ref<plat::GameObject> objContainer, objBan, objXuanZeZhong;
    Data kuangYeZhanChangHeroVo;
    std::optional<StaticHeroVo> staticHeroVo;
};
