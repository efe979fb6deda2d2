#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UISprite;
} // namespace plat
class DaTiBox;
class DaTiModel;
class DropItem;

// The quiz screen (panel 1022): the event's dates, attempts, score and time, the question with
// its three answers and a running clock, the five score boxes, and the exchange of currencies
// for attempts. It lives only inside the event window.
class DaTiPanel : public BasePanel {
public:
    PLAT_COMPONENT(DaTiPanel)

    static constexpr int kExchanges = 5;
    // "06/01/2023-06/07/2023": the UTC+8 dates of the first and the last day of the window.
    static std::string HuoDongTime(int64_t startMs, int64_t endMs);
    // Gold below six digits as it is, then in 万 up to eight digits, then in 亿.
    static std::string GoldText(int64_t gold);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void ShowView(const EventParam& = {});
    void BtnClick(plat::GameObject* btn);
    // The exchange area: prices, what the player owns, the currency labels.
    void RefreshExchange(const EventParam& = {});
    // The count dialog's confirm: one exchange request per attempt (list: type, herb, count).
    void SeriesChangeConfirm(const EventParam& list);
    // The same with a single request whatever the count.
    void OnChangeConfirm(const EventParam& list);

    plat::Ref<plat::GameObject> btnA, btnB, btnC, groupQuestion, btnStart, btnInfo, btnRank, btnExchange;
    plat::Ref<plat::UILabel> txtA, txtB, txtC, txtQuestion, txtTimeCount, txtTime, txtJiFen, txtProgress, txtAll,
        txtRight, txtTotalTime, txtHuoDongTime;
    plat::Ref<plat::UISprite> imgProgress;
    std::vector<plat::Ref<DaTiBox>> boxes;
    std::vector<plat::Ref<plat::GameObject>> groupDrops; // groupDrop0 .. groupDrop4
    std::vector<plat::Ref<DropItem>> drops;              // drop0 .. drop4
    plat::Ref<plat::UILabel> txtJinBi, txtWuJinBi, txtJingJiBi, txtJiBan, txtLaXiangBi;
    bool enoughGold = false, enoughWujinbi = false, enoughJingjibi = false, enoughJiBan = false, enoughCaoyao = false;
    bool ifFrame = false;

protected:
    void OnDestroyed() override;

private:
    struct Exchange {
        int32_t type = 0, itemId = 0, price = 0;
        int64_t owned = 0;
        const char* shortTip = "";
    };
    Exchange ExchangeOf(int k) const;
    bool CloseOutsideWindow();
    void ExchangeClick(int k);
    void SetExchangeTargets(bool on);
    void Answer(int which, plat::GameObject* btn);
    void OpenHerbChoice();

    BusListeners listeners_;
    bool exchangeOff_ = false;
    // buyTimes when exchanges were sent, -1 none: the success tip waits for the server's count.
    int32_t sentAtBuyTimes_ = -1;
};
