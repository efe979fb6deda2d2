#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class RankVo;
class SpineHeroView;

// A showcase of one leading player of the current board: the hero figure, name, level,
// reincarnation marks and the board's measure. A click opens the top-player panel (300).
class RankTopCell : public plat::Component {
public:
    PLAT_COMPONENT(RankTopCell)

    static constexpr const char* kFigurePath = "UI/BattlePanel/SpineActiveView";

    void Fields(plat::FieldVisitor& v) override;
    void Create(std::shared_ptr<RankVo> vo);
    void Show();
    void BtnClick(plat::GameObject* obj);

    plat::Ref<plat::GameObject> heroGroup;
    plat::Ref<plat::UILabel> txtName, txtZhanLi;
    plat::Ref<plat::GameObject> mapGroup;
    plat::Ref<plat::UILabel> txtMap, txtMapLevel, txtWuJinLevel, txtLv;
    plat::Ref<plat::GameObject> groupPVP;
    plat::Ref<plat::UITexture> imgRank;
    plat::Ref<plat::UILabel> imgRankName, txtPVPJiFen;
    plat::Ref<plat::GameObject> groupBoss;
    plat::Ref<plat::UILabel> nowDamage, allDamage;
    std::vector<plat::Ref<plat::GameObject>> xxs;
    std::shared_ptr<RankVo> rankVo;
    plat::Ref<SpineHeroView> heroView;

protected:
    void Start() override;

private:
    void ShowFigure();
    // The figure's depth: the ranking screen's panel + 2, else this cell's own panel + 2.
    int FigureDepth() const;
};
