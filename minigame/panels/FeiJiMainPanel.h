#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/BusListeners.h"
#include "platform/runtime/Math.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class TweenPosition;
class UILabel;
class UISprite;
} // namespace plat
class FeiJiDataPool;
class FeiJiGuideManager;
class SelectGroup;
class SelfCheckBox;

// The mini-game's home screen (1915), open for the whole visit, runs included: gold and
// points, the upgrade area of the three parts, the side-panel buttons with their red dots and
// the sound switch. While it is open the main screen (-96) is hidden and the main music muted.
// A run slides its lower area and button column away; the run's flying gold lands on the
// counter (GoldIconPos, AddTempGold).
class FeiJiMainPanel : public BasePanel {
public:
    PLAT_COMPONENT(FeiJiMainPanel)

    static constexpr int kMaxShownLevel = 99; // a display bound, not read from the table
    static constexpr int64_t kOfflineAfterMs = 300000;
    static FeiJiMainPanel* instance;

    FeiJiMainPanel();
    ~FeiJiMainPanel() override;
    void Fields(plat::FieldVisitor& v) override;
    void SuperAwake() override;
    void RemovePanel() override;

    void OnSelect(int index);
    void ShowView(const EventParam& = {});
    void DownShow(const EventParam& = {});
    void UpdateRedPoint(const EventParam& = {});
    void GameStart(const EventParam& = {});
    void GameOver(const EventParam& = {});
    void OnBtnClick(plat::GameObject* control);
    // The back key presses the close button: it does what a tap on that button does.
    void ClickCloseBg(plat::GameObject* goObj) override;
    void OnChange(int);
    void ShowJuQing();

    // The gold counter's place in the panel's own space, 20 units left of the label; read once.
    plat::Vec3 GoldIconPos();
    void AddTempGold(int32_t num);
    // 99999, "10万", "9999万", "1亿": the counter's short form of a whole amount.
    static std::string ZipNumber(double num);
    // Some part has reached its rebirth level.
    static bool CanZhuanShen();
    // Achievement rows reached over the three kinds, each kind counted up to its first row
    // above the role's points.
    static int32_t ChengJiuReached();

    std::unique_ptr<FeiJiGuideManager> feiJiGuideManager;
    int nowType = 1;
    int32_t gold = 0;
    int32_t downGold = 0;
    bool init = false;
    bool initedGoldPos = false;
    plat::Vec3 _goldIconPos{};

    plat::Ref<plat::UILabel> txtGold, txtChengjiu, txtLevel, txtDesc, txtGoldSpend;
    plat::Ref<plat::UISprite> sprProgress;
    plat::Ref<plat::GameObject> pifuPt, qiandaoPt, chengjiuPt, renwuPt;
    plat::Ref<plat::GameObject> sprGoldSpend, sprYMJ, sprFree;
    plat::Ref<plat::GameObject> btnLevelUp, btnClose, btnChengJiu, btnZhuanShen, btnTask, btnQianDao, btnRank, btnPiFu,
        btnRule;
    plat::Ref<SelectGroup> selectGroup;
    plat::Ref<SelfCheckBox> checkAudio;
    plat::Ref<plat::TweenPosition> sprDownTweenPos, btnContainerTweenPos;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void Opening();
    BusListeners listeners_;
};
