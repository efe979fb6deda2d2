#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/BusListeners.h"
#include "core/MyDateTime.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
class UITexture;
} // namespace plat
class SelectBtn;
class SelectGroup;

// What the finals bet popups share: both sides' heads and names, the three stakes of the bout's
// row on the stake group with their labels, the countdown of the bet window, the clicks of the
// two support buttons, the steps of a bet from the chosen stake to the confirmation, and the
// popup's bus listeners, removed when its closing starts and when it is destroyed. Each popup
// keeps its bout, its window, its byes, its looks of the support buttons and its reports.
class YaZhuPanelBase : public BasePanel {
public:
    // The stake currencies (a row's yaZhuType).
    static constexpr int kXueJing = 19, kRmb = 3;

    void Fields(plat::FieldVisitor& v) override;
    // The countdown's frame on the server clock.
    void Update() override;
    void DestroyAnimation() override;
    // btnSupport0 backs side 1, btnSupport1 side 2; any other object is ignored.
    void BtnClick(plat::GameObject* obj);

    // The stake of position k (0 price1, 1 price2, 2 price3); 0 before a row was offered.
    int32_t Price(int k) const;
    SelectBtn* Stake(int k) const;

    plat::Ref<plat::UITexture> icon0, icon1;
    plat::Ref<plat::UILabel> txtName0, txtName1;
    plat::Ref<SelectGroup> radioGroup;
    plat::Ref<SelectBtn> s0, s1, s2;
    plat::Ref<plat::UILabel> txtPrice0, txtPrice1, txtPrice2, txtCountDown, imgTimeBg;
    int64_t targetStartSec = 0, targetEndSec = 0; // the bet window, server ms
    MyDateTime tempTime{0, 0};
    bool ifUpdate = false; // the countdown runs

protected:
    void OnDestroyed() override;
    // The object of a side's support button (1 or 2), null when the template has none.
    virtual plat::GameObject* SupportButton(int side) const = 0;
    virtual void Support(int side) = 0;
    // The bet of a popup that asks through AskToBack, once the player said yes.
    virtual void Bet(int /*side*/, int32_t /*stake*/) {}

    void BindSupport();
    void TintSupport(int side, bool black);

    // The row's three stakes on the buttons; the one of position `last` selected without
    // firing the change handler.
    template <class Row>
    void OfferStakes(const Row& row, int last) {
        OfferStakes(std::array<int32_t, 3>{row.price1, row.price2, row.price3}, last);
    }
    void OfferStakes(const std::array<int32_t, 3>& prices, int last);
    // The position whose price is the chosen stake; `last` when none is.
    int PositionOf(int32_t stake, int last) const;
    // The chosen stake: the group's value is the stake itself.
    int32_t ChosenStake() const;
    void ShowPrices();
    void EnableStakes(bool on);
    // No stake on the bout: both support buttons white and the stakes enabled while the window is
    // open, all black and disabled otherwise.
    void ShowUnbacked(bool open);
    // A stake on the bout (ya2 when set, else ya1): the backed side's button white, the other
    // black, and of the stake buttons only the one of that price enabled and selected. False when
    // no price equals the stake (no button lit, the selection left).
    bool ShowBacked(int32_t ya1, int32_t ya2);

    // The countdown to the window's opening, then to its closing. Each frame shows the time
    // left under its caption; once the window has closed, ClosedText in its place, the caption
    // hidden and the countdown stopped.
    void StartCountDown(int64_t start, int64_t end);
    // The time left as the countdown reads it: hours of the day, minutes and seconds.
    virtual std::string TimeLeft(int64_t ms);
    virtual const char* ClosedText() const { return "支持已截止"; }

    // The checks of a support click after the popup's own: a bout backed already, a balance
    // below the chosen stake in the row's currency (no check for another currency); then the
    // question, whose yes calls Bet with the side and the stake.
    void AskToBack(int side, int32_t ya1, int32_t ya2, int yaZhuType, const std::string& name);
    // The player's blood essence for kXueJing, else diamonds; 0 without player data.
    static int32_t Balance(int yaZhuType);
    static std::string SupportQuestion(const std::string& name);
    // The analytics purchase and the publisher's coin trade of a stake that the bout shows.
    static void ReportStake(const char* trade, int yaZhuType, int32_t stake, int32_t balance);

    BusListeners listeners_;

private:
    std::array<int32_t, 3> prices_{};
};
