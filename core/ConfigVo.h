#pragma once
#include <cstdint>
#include <string>

// The device's settings record: switches are the texts "open" or "close". The account values
// come from the account file, the switches from the settings files (GameMain's Load/Save
// operations), the daily counters from the per-account times file.
class ConfigVo {
public:
    std::string userName;
    std::string password;
    // The credential store could not answer for the saved user's password (the desktop keyring
    // locked or not running): whether one is saved is unknown, so the start asks for it.
    bool savedPasswordUnread = false;
    std::string openId;
    int serverId = 0;
    int loginNote = 0;
    std::string lockCamare;
    std::string uiLeftRight = "1";
    std::string useYaogan = "0";
    std::string tuijianIndex = "0";

    std::string yinyue = "open";
    std::string yinxiao = "open";
    std::string showeffect = "open";
    std::string showhp = "open";
    std::string showHpText = "close";
    std::string maikefeng = "open";
    std::string yangshengqi = "open";
    std::string buzhen;

    int64_t shuaxinDate = 0;
    int shuaxinTimes = 20;
    int chouquGoldTimes = 3;
    int chouquGoldOneTimes = 3;
    int chouquRmbTimes = 3;
    int chouquRmbOneTimes = 3;
    int lingdiGouMaiTimes = 3;

    bool YinYue() const { return yinyue == "open"; }
    bool YinXiao() const { return yinxiao == "open"; }
    bool ShowEffect() const { return showeffect == "open"; }
    bool ShowHP() const { return showhp == "open"; }
    bool ShowHpText() const { return showHpText == "open"; }
    bool GetYangShengQi() const { return yangshengqi == "open"; }
    bool GetMaiKeFeng() const { return maikefeng == "open"; }
    bool uiLeft() const { return uiLeftRight == "1"; }
    bool IsYaoGan() const { return true; }
    // 0 when the stored text is no number (it is only ever written as one).
    int GetTuiJianIndex() const;

    // Each stores the switch and saves its settings file.
    void SetYinYue(bool on);
    void SetYinXiao(bool on);
    void SetShowEffect(bool on);
    void SetShowHP(bool on);
    void SetShowHPText(bool on);
    void SetYangShengQi(bool on);
    void SetMaiKeFeng(bool on);

    // These two leave saving to the sign-in code, which writes the account file.
    void ChangeYaoGan();
    void SetTuiJianIndex(int index);
};
