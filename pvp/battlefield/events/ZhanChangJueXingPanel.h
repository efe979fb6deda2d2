/*
 * Declares the popups for awakening a hero: a scrolling picker with a preview, and the result
 * screen that follows. The panel turns its candidates into Row values, each row travels to a bar
 * as type-erased data, and the bar hands its slots to its cells. A choice travels the other way
 * through the Select callback that the row carries, so neither bar nor cell holds a pointer to the
 * panel. Everything is templated on a traits type, and the macro at the end gives each mode its
 * own concrete component classes.
 */
#pragma once
#include <any>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/BusListeners.h"
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"
#include "startup/config/StaticHeroPool.h"
#include "ui/lists/EndlessScrollerBar.h"
#include "pvp/battlefield/ZhanChangTraits.h"
#include "pvp/battlefield/events/ZhanChangGatedResultPanel.h"
#include "ui/panels/BasePanel.h"

// Here these types are only named in Ref members and a pointer return, so forward declarations are
// enough; code that calls into them needs their headers.
class EndlessScrollView;
class SpineHeroView;
namespace plat {
class UILabel;
class UITexture;
} // namespace plat

// One awakenable hero of the list; an empty slot hides the cell.
template <class T>
class ZhanChangJueXingHeroCellT : public plat::Component {
public:
    static constexpr const char* kTypeName = "ZhanChangJueXingHeroCellT";
    using Select = std::function<void(const StaticHeroVo&)>;
    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::optional<StaticHeroVo>& hero, Select onSelect);

    plat::Ref<plat::UITexture> imgIcon;
    // An optional rather than a plain hero, because the last row is seldom full and a slot without
    // a hero still has a cell.
    std::optional<StaticHeroVo> staticHeroVo;
    Select cb;
};

// Five heroes a row.
template <class T>
class ZhanChangJueXingHeroBarT : public EndlessScrollerBar {
public:
    static constexpr const char* kTypeName = "ZhanChangJueXingHeroBarT";
    // Fixes the size of Row::heroes. Cells and slots are meant to pair up by position, so changing
    // it also means changing the number of cells in the bar's template.
    static constexpr int kPerRow = 5;
    // One row of list data, with a fixed number of slots. Seven heroes fill the first row and two
    // slots of the second, whose other three stay nullopt. The struct travels inside a std::any,
    // which accepts only copyable types, so any member added here must be copyable too.
    struct Row {
        std::array<std::optional<StaticHeroVo>, kPerRow> heroes;
        std::function<void(const StaticHeroVo&)> select;
    };
    void Fields(plat::FieldVisitor& v) override;
    // A std::any gives its content back only under the exact type that was put in. Row is nested
    // in a template, so the Row of one traits type is unrelated to the Row of the other, and rows
    // must be built with the matching Bar.
    void Create(const std::any& data) override;

    std::vector<plat::Ref<ZhanChangJueXingHeroCellT<T>>> cells; // cell0 to cell4
};

// The awaken event: one of the run's heroes not yet awakened is chosen, its normal and awakened
// looks and its awakened skill shown side by side.
template <class T>
class ZhanChangJueXingPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangJueXingPanelT";
    // Lower bound on rows, so that a short list still fills the view: seven heroes need two rows,
    // and a third brings the grid to 15 slots, 8 of them empty.
    static constexpr int kMinRows = 3;
    using Bar = ZhanChangJueXingHeroBarT<T>;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    // The list rows for the run's heroes, at least three.
    static std::vector<typename Bar::Row> Rows(const std::vector<StaticHeroVo>& candidates);
    void UpdateScrollView();
    void SelectHero(const StaticHeroVo& hero);
    // The defaulted parameter lets the same method serve as an event callback and as a plain call
    // without arguments.
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);

    plat::Ref<plat::GameObject> objWeiXuanZe, objSkill, tsHero, tsHero1, btnJueXing, btnPreview;
    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<plat::UILabel> txtName, txtSkillName, txtSkillDesc;
    plat::Ref<plat::UITexture> imgSkillIcon;
    // Empty means that no hero has been chosen, a state separate from any real hero row.
    std::optional<StaticHeroVo> nowSelectHero;
    int viewsBuilt = 0;
    size_t rowCount = 0;
};

// The awakened hero; closes once the server has answered.
template <class T>
class ZhanChangJueXingResultPanelT : public ZhanChangGatedResultPanelT<T, T::kJueXing> {
public:
    static constexpr const char* kTypeName = "ZhanChangJueXingResultPanelT";
    void Fields(plat::FieldVisitor& v) override;
    void Create(const StaticHeroVo& heroVo);

    plat::Ref<plat::GameObject> tsHero;
    plat::Ref<SpineHeroView> heroView;

protected:
    void OnAnswered() override;
};

// Builds a hero view under `spot` with the hero's awakened skin when `awakened` (the plain look
// when the skin table has none).
SpineHeroView* ZhanChangHeroView(plat::GameObject* spot, const StaticHeroVo& hero, bool awakened, int renderOrder);

// Stamps out the four named classes for one mode. Token pasting builds the names, so the prefix
// ZhanChang gives ZhanChangJueXingPanel and KuangYeZhanChang gives KuangYeZhanChangJueXingPanel.
// PLAT_COMPONENT is given the concrete name each time, which the templates alone could not supply.
#define ZHANCHANG_JUEXING_NAMES(Prefix, Traits)                                                                         \
    class Prefix##JueXingHeroCell : public ZhanChangJueXingHeroCellT<Traits> {                                         \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##JueXingHeroCell)                                                                         \
    };                                                                                                                  \
    class Prefix##JueXingHeroBar : public ZhanChangJueXingHeroBarT<Traits> {                                           \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##JueXingHeroBar)                                                                          \
    };                                                                                                                  \
    class Prefix##JueXingPanel : public ZhanChangJueXingPanelT<Traits> {                                               \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##JueXingPanel)                                                                            \
    };                                                                                                                  \
    class Prefix##JueXingResultPanel : public ZhanChangJueXingResultPanelT<Traits> {                                   \
    public:                                                                                                             \
        PLAT_COMPONENT(Prefix##JueXingResultPanel)                                                                      \
    };
// The traits must be complete types here, because the result panel's base class takes T::kJueXing
// as a template argument. That is why the traits header is included above instead of forward
// declaring the two structs.
ZHANCHANG_JUEXING_NAMES(ZhanChang, ZhanChangTraits)
ZHANCHANG_JUEXING_NAMES(KuangYeZhanChang, KuangYeZhanChangTraits)
#undef ZHANCHANG_JUEXING_NAMES
