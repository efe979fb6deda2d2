#pragma once
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/JiaYuanHouseArgs.h"

class JiaYuanHeroCell;
class JiaYuanHeroTalkController;
class JiaYuanHeroWalkController;
class JiaYuanModel;
class JiaYuanZhuangBanStage;
struct StaticJiaYuanZhuWuVo;

// The inside of the main house (1100): its residents walking and chatting, its own decoration
// stage and the level-up. Type 0 the own house, 1 a visited one (no buttons).
class JiaYuanHousePanel : public BasePanel {
public:
    PLAT_COMPONENT(JiaYuanHousePanel)
    static constexpr int32_t kTopLevel = 50;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void Create(int type);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const JiaYuanHouseArgs& record);
    void ShowView(const EventParam& = {});
    void UpdateRole(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    void OnCloseZhuangBanMenu();
    JiaYuanModel* NowModel() const;
    // The house residents of `m` in order, by template id; ids kept apart so 12, 3 is not 1, 23.
    static std::string ResidentKey(const JiaYuanModel& m, size_t cells);

    int type = 0;
    const StaticJiaYuanZhuWuVo* staticZhuWuVo = nullptr;
    std::string lastHeroId;
    bool zhuangbanmode = false;

    plat::Ref<plat::GameObject> groupBtns, btnInfo, btnRuZhu, btnShop, btnLevelUp, btnZhuangBan, zhuangBanMenu,
        groupHero, notchField;
    plat::Ref<plat::UILabel> txtLevel, txtExp, txtGold, txtRMB;
    plat::Ref<JiaYuanZhuangBanStage> zhuangban;
    plat::Ref<JiaYuanHeroTalkController> talkController;
    plat::Ref<JiaYuanHeroWalkController> walkController;
    std::vector<plat::Ref<JiaYuanHeroCell>> heros;

protected:
    void OnDestroyed() override;

private:
    void LevelUp();
    BusListeners listeners_;
    bool created_ = false;
};
