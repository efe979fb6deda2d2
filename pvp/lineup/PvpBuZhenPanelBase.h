#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/CallBack.h"
#include "core/MyDictionary.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class HeroVo;
class NowHeroInfo;
class PvpBuZhenCellIcon;

// What the PvP line-up editors share: three rows of slots on a stage over a list of the free
// heroes. A hero is picked from the list and placed by a tap on a slot; a tap with nothing
// picked empties the slot; a placed hero dragged onto another slot swaps the two. Edits stay in
// the three slot maps until the editor saves. Each editor gives its maps, row width, row
// template, refusals and save.
class PvpBuZhenPanelBase : public BasePanel {
public:
    using Slots = MyDictionary<int, std::shared_ptr<HeroVo>>;
    using HeroRow = std::vector<std::shared_ptr<HeroVo>>;
    static constexpr int32_t kSpecialHero = 81000043; // always last in the list
    static constexpr float kDropReach = 60;

    void Fields(plat::FieldVisitor& v) override;

    void ShowView();
    void ClickStage();
    void BuZhenShangZhen(std::shared_ptr<HeroVo> hero);
    void IconClick(PvpBuZhenCellIcon* icon);
    void BuZhenMove(PvpBuZhenCellIcon* icon);
    // The editors' bus events unpacked: a pick carries the hero, a drop and a slot tap the icon.
    void OnPick(const EventParam& arg);
    void OnMove(const EventParam& arg);
    void OnIcon(const EventParam& arg);

    // The list order: negative when h1 comes first, 0 for a full tie.
    static int SortHero(const HeroVo& h1, const HeroVo& h2);
    // The owned heroes in stored order, without hall heroes and without the very records the
    // three maps hold (a second copy of a template stays).
    std::vector<std::shared_ptr<HeroVo>> Candidates() const;
    // Sorted candidates packed into rows of `width`: at least five, and two empty ones past the
    // last hero once a fourth row is needed.
    static std::vector<HeroRow> Rows(std::vector<std::shared_ptr<HeroVo>> heroes, int width);

    // The row's slot map (1..3), or null without player data.
    virtual Slots* Map(int pos) const = 0;
    const std::vector<plat::Ref<PvpBuZhenCellIcon>>& Icons(int pos) const;
    // Whether any slot holds a hero of that template.
    bool HasTemplate(int32_t templateId) const;

    std::vector<plat::Ref<PvpBuZhenCellIcon>> herosShouFa, herosQianPai, herosHouPai;
    std::shared_ptr<HeroVo> currentHeroVo;
    plat::Ref<NowHeroInfo> nowSelectHero;
    plat::Ref<plat::GameObject> stage;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<plat::UILabel> txtZhanLi0, txtZhanLi1, txtZhanLi2;
    // The rows the list was last built from.
    std::vector<HeroRow> rows;

protected:
    virtual int RowWidth() const = 0;
    virtual const char* RowTemplate() const = 0;
    // Refusals before a placement or a swap; true stops it.
    virtual bool RefuseIcon(PvpBuZhenCellIcon&) { return false; }
    virtual bool RefuseMove(PvpBuZhenCellIcon& /*dragged*/, PvpBuZhenCellIcon& /*target*/) { return false; }
    virtual void ShowPowers() {}
    // Shows or hides what goes with a pick besides the list and the plate.
    virtual void ShowPicked(bool) {}
    // The raised ClickStage event's argument is the panel.
    void OnClickStage(plat::GameObject*) { ClickStage(); }

private:
    void BindIcons();
    void ShowList();
    PvpBuZhenCellIcon* DropTarget(const PvpBuZhenCellIcon& dragged) const;
};
