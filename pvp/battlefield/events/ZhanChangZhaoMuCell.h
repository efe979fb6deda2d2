/*
 * Declares the recruit card as a template over the mode's traits, plus one named component per
 * mode. The owner supplies hero and callback through Create and afterwards drives the open state
 * through ShowInfo.
 */
#pragma once
#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"

class TweenController;
namespace plat {
class UILabel;
class UISprite;
class UITexture;
} // namespace plat

// One face-down recruit card; tapping it tells the panel, which opens exactly one card.
template <class T>
class ZhanChangZhaoMuCellT : public plat::Component {
public:
    static constexpr const char* kTypeName = "ZhanChangZhaoMuCellT";
    using Select = std::function<void(const StaticHeroVo&)>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const StaticHeroVo& heroVo, Select onSelect);
    void ShowInfo(bool bl);
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::UILabel> txtName;
    plat::Ref<plat::UITexture> imgIcon, IconZhongZu;
    plat::Ref<plat::UISprite> imgDingWei;
    plat::Ref<plat::GameObject> btnOpen, btnInfo, gameObjectEft;
    plat::Ref<TweenController> tc;
    // The card's own copy of the hero. Its address doubles as the card's identity during
    // selection, so it must stay a member that is handed out by reference.
    StaticHeroVo staticHeroVo;
    Select cb;
    // The state last applied by ShowInfo, which compares against it to skip repeated calls.
    bool open = false;

private:
    void Hook();
    bool hooked_ = false;
};

// Incomplete types are enough, since the class body never looks inside T; the source file includes
// the full traits.
struct ZhanChangTraits;
struct KuangYeZhanChangTraits;
class ZhanChangZhaoMuCell : public ZhanChangZhaoMuCellT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangZhaoMuCell)
};
class KuangYeZhanChangZhaoMuCell : public ZhanChangZhaoMuCellT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangZhaoMuCell)
};
