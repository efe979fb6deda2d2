#pragma once
#include <memory>

#include "core/BusListeners.h"
#include "ui/lists/EndlessScrollerBar.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class HeroStarComponent;
struct JjcRoleVo;

// One offered opponent of the arena, with its challenge and info buttons. A challenge sent from
// any row disables every row's challenge button until the rows are drawn again.
class PVPChallengeBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(PVPChallengeBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;
    void BtnClick(plat::GameObject* obj) override;
    void Show();
    void OnPVPStart(const EventParam& = {});

    plat::Ref<plat::UITexture> iconHead, imgRank;
    plat::Ref<plat::UILabel> txtLevel, txtName, txtJiFen, txtZhanLi, txtDuanWei;
    plat::Ref<plat::GameObject> btnChallenge, imgWin, btnInfo;
    plat::Ref<HeroStarComponent> heroStar;
    std::shared_ptr<JjcRoleVo> jjcVo;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void SetChallengeEnabled(bool on);
    void Challenge();
    BusListeners listeners_;
};
