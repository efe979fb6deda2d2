#pragma once
#include <functional>
#include <memory>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"
#include "ui/panels/args/BattlePanel2Args.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class BattleModel;
class BattlePanel;
class BossHpBar;

// The full-screen battle panel (panel 1003): frames the replay of one record with the mode's
// title and background, the round banners, the skip and speed buttons, the endless tower's buff
// and continuous-run controls and, in boss battles, the boss gauge.
class BattlePanel2 : public BasePanel {
public:
    PLAT_COMPONENT(BattlePanel2)

    static constexpr const char* kRoundBanner = "Effects/Round/Round";

    void Fields(plat::FieldVisitor& v) override;

    void Create(std::shared_ptr<BattleModel> battleModel);
    void OnArgs(const PanelArgs& args) override { ReadRecord(*this, args); }
    void OnRecord(const BattlePanel2Args& record);
    void ShowZhenYingZhanRound(int index);
    void ShowView();
    void ShowRound(const EventParam& obj);
    void ChangeHp(const EventParam& obj);
    void BtnClick(plat::GameObject* go);
    void ShowSkip(const EventParam& obj = {});
    void CloseKaTu(const EventParam& obj = {});
    void Remove() override;

    plat::Ref<plat::UILabel> txtRound;
    plat::Ref<BattlePanel> battlePanel;
    int type = -1;
    plat::Ref<plat::UILabel> imgMap;
    plat::Ref<plat::UITexture> imgBg;
    plat::Ref<plat::GameObject> groupRound;
    plat::Ref<plat::GameObject> imgZhanDouZhong;
    plat::Ref<plat::GameObject> btnSkip;
    plat::Ref<BossHpBar> bossHp;
    plat::Ref<plat::GameObject> groupBuff;
    plat::Ref<plat::GameObject> groupKatuBuff;
    plat::Ref<plat::UILabel> txtBuff1;
    plat::Ref<plat::GameObject> danMuView;
    bool ifCreateHp = false;
    plat::Ref<plat::GameObject> btnLianXuTiaoZhanCancel;
    plat::Ref<plat::UILabel> numLianXu;
    plat::Ref<plat::UILabel> txtBattleSpeed;
    int maxSpeed = 1;

protected:
    // The first showing: the panel listens before its first record arrives, so the record's
    // first round and its boss's first HP reach it.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Title();
    bool listening_ = false;
};
