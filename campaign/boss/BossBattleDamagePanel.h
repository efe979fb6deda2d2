#pragma once
#include <string>
#include <vector>

#include "battle/record/BattleHero.h"
#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/BossBattleDamageArgs.h"

namespace plat {
class UILabel;
}
class BattleModel;
class EndlessScrollView;
class SelectGroup;

// The damage statistics (panel 2002): per hero of one side, the damage dealt and the healing done
// as bars scaled to the side's largest figure, with the side's total. One-sided from a list of
// heroes, or two-sided from a whole record with a tab per side.
class BossBattleDamagePanel : public BasePanel {
public:
    PLAT_COMPONENT(BossBattleDamagePanel)

    static constexpr const char* kBarTemplate = "UI/BossBattle/BossDamageBar";

    void Fields(plat::FieldVisitor& v) override;

    void CreateInfo(const std::vector<BattleHero>& list);
    void CreateXueZhanInfo(const BattleModel& record);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const BossBattleDamageArgs& record);
    using BasePanel::Show;
    void Show(const EventParam& obj);
    void RadioChangeHandler(int index);

    std::vector<BattleHero> role;
    bool hasRole = false;
    std::vector<BattleHero> role1, role2;
    std::string nowName;
    bool ifXueZhan = false;
    plat::Ref<plat::UILabel> damage;
    plat::Ref<plat::GameObject> groupScroller;
    plat::Ref<EndlessScrollView> scroller;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<plat::UILabel> name0, name00, name1, name10;
    plat::Ref<plat::GameObject> group;

protected:
    void Start() override;
    void OnDestroyed() override;
};
