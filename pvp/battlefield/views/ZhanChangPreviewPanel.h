/*
 * Builds a battle preview from two templates over a traits type, an icon for one hero and a panel
 * for both sides, then gives them concrete classes for two traits types. The traits supply the
 * hero and buff records, so layout and ordering are written once. The panel keeps the heroes, the
 * line-up list and the buffs it shows, while an icon keeps its own hero next to that hero's static
 * records.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "startup/config/StaticHeroPool.h"
#include "startup/config/StaticPiFuPool.h"
#include "ui/panels/BasePanel.h"

class SelectGroup;
namespace plat {
class UIPanel;
class UITexture;
} // namespace plat

// One hero of a side in the line-up preview. Own heroes open the hero view; the opponent's
// answer with a tip.
template <class T>
class ZhanChangPreviewHeroIconT : public plat::Component {
public:
    static constexpr const char* kTypeName = "ZhanChangPreviewHeroIconT";
    using HeroVo = typename T::HeroVo;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // No hero hides the icon.
    void Create(const HeroVo* heroVo, const std::vector<int32_t>& buzhens, bool ifEnemy);
    void Click(plat::GameObject*);

    plat::Ref<plat::UITexture> imgIcon, imgZhongZu;
    plat::Ref<plat::GameObject> objBuZhen, objJueXing;
    bool ifEnemy = false;
    // An optional value, not a pointer: a filled icon holds a hero of its own, and the empty state
    // tells "no hero" apart from a hero with default fields.
    std::optional<HeroVo> heroVo;
    std::optional<StaticHeroVo> staticHeroVo;
    std::optional<StaticPiFuVo> staticPiFuVo;
    std::vector<int32_t> buzhens;
};

// Both sides of the coming battle: every hero, line-up first, and the blessings in a two-row
// grid. Each tab starts scrolled to its beginning.
template <class T>
class ZhanChangPreviewPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangPreviewPanelT";
    static constexpr int kMinBuffCells = 6;
    static constexpr float kHeroStep = 100;
    using HeroVo = typename T::HeroVo;
    using BuffVo = typename T::BuffVo;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void OnSelect(int index);
    void ShowView();
    // Line-up heroes first, in line-up order.
    static int SortBuZhen(const std::vector<int32_t>& buzhens, const HeroVo& a, const HeroVo& b);
    // Rounds up to an even count so that both rows of the grid have the same length, with six as
    // the floor. 0 to 6 buffs give 6 cells, 7 gives (7 + 1) / 2 * 2 = 8, 8 also gives 8 because
    // the integer division drops the half, and 9 gives 10.
    static size_t BuffCells(size_t buffs) { return buffs <= size_t(kMinBuffCells) ? kMinBuffCells : (buffs + 1) / 2 * 2; }

    plat::Ref<plat::UIPanel> scrollViewHero, scrollViewBuff;
    plat::Ref<plat::GameObject> containerHero, containerBuff;
    plat::Ref<SelectGroup> selectGroup;
    plat::Vec3 originPos1{}, originPos2{};
    int nowIndex = 0;
    // Held by pointer, so reordering the list moves pointers and leaves the hero records where
    // they are.
    std::vector<std::shared_ptr<HeroVo>> heros;
    std::vector<int32_t> buzhens;
    std::vector<BuffVo> buffs;
};

// Another battlefield needs a traits type with HeroVo and BuffVo and one more use of this macro,
// which pastes the prefix onto both class names.
#define ZHANCHANG_PREVIEW_NAMES(Prefix, Traits)                                                                         \
    class Prefix##PreviewHeroIcon : public ZhanChangPreviewHeroIconT<Traits> {                                          \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##PreviewHeroIcon)                                                                         \
    };                                                                                                                  \
    class Prefix##PreviewPanel : public ZhanChangPreviewPanelT<Traits> {                                                \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##PreviewPanel)                                                                            \
    };
ZHANCHANG_PREVIEW_NAMES(ZhanChang, ZhanChangTraits)
ZHANCHANG_PREVIEW_NAMES(KuangYeZhanChang, KuangYeZhanChangTraits)
#undef ZHANCHANG_PREVIEW_NAMES
