#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MyDictionary.h"
#include "core/ParamData.h"

namespace plat {
class AudioClip;
}
// Records of the feature layers; the screens that fill these fields own them.
class HeroVo;
class EquipVo;
struct PackageVo;
struct ZhanChangHeroVo;
struct KuangYeZhanChangHeroVo;

// Screen state shared by panels for one session, made anew by every player-data reset. Hero,
// equipment and item entries point at records the feature models own (nullptr: none). Only
// the battle speed and the skill switches come from the preference store, per role.
class UIDataModel {
public:
    UIDataModel();

    // Which remake of the screen state this is: an editor that loaded its slots from an
    // earlier one must not save them into the new session.
    const uint64_t serial;

    // The battle speed stored for this role: 1 when none (or unreadable) was stored.
    int GetNowBattleSpeed(const std::string& roleId);
    // The role's skill-effect and skill-sound switches (an empty value means shown / played).
    void GetSetting(const std::string& roleId);

    int scrollGroupIndex = 1;
    int scrollGroupNum = 0;
    int nowGroupIndex = -1;
    HeroVo* heroPanelSelectHero = nullptr;
    HeroVo* buzhenPanelSelectHero = nullptr;
    std::vector<EquipVo*> rongLianSelectEquips;
    int shengjiSelectMaxNum = 0;
    std::vector<HeroVo*> shengjiSelectHeros;
    std::vector<PackageVo*> shengjiSelectItems;
    // The entries shengjiSelectItems points at are made by the first pick and owned here.
    std::vector<std::shared_ptr<PackageVo>> shengjiSelectItemRecords;
    // The most item kinds the calling page has slots for (0: no limit).
    int shengjiSelectItemMaxKinds = 0;
    int nowSelectNormalHeroPanel = 0; // a panel id
    ParamData nowSelectNormalParam;
    int nowTanSuoGroup = 0;
    std::vector<std::vector<HeroVo*>> tanSuoSelectHero{3};
    bool tansuoInit = false;
    bool jiziConfirm = true;
    int datiSelectYaoCao = 4000001;
    HeroVo* nowHeroPanelHero = nullptr;
    HeroVo* nowTipHero = nullptr;
    int wujinTiaoZhan10 = 0;
    int nowBattleSpeed = 1;
    bool showSkillEft = true;
    bool showSkillYinXiao = true;
    // The PvP editors' slots share their heroes, so a hero model remade by a reset never
    // leaves a slot pointing at a freed record.
    MyDictionary<int, std::shared_ptr<HeroVo>> xuezhanShouFaData;
    MyDictionary<int, std::shared_ptr<HeroVo>> xuezhanQianPaiData;
    MyDictionary<int, std::shared_ptr<HeroVo>> xuezhanHouPaiData;
    MyDictionary<int, std::shared_ptr<HeroVo>> zhenYingZhanFirstData;
    MyDictionary<int, std::shared_ptr<HeroVo>> zhenYingZhanSecondData;
    MyDictionary<int, std::shared_ptr<HeroVo>> zhenYingZhanThirdData;
    MyDictionary<int, std::shared_ptr<HeroVo>> weiMianZhanRank1Data;
    MyDictionary<int, std::shared_ptr<HeroVo>> weiMianZhanRank2Data;
    MyDictionary<int, std::shared_ptr<HeroVo>> weiMianZhanRank3Data;
    MyDictionary<int, HeroVo*> yuanzhengBuZhenData;
    // The battlefield line-up editors' slots: shared, since a state message remakes the run's
    // hero records while a slot may still hold one.
    std::map<int, std::shared_ptr<ZhanChangHeroVo>> zhanChangBuZhenData;
    std::map<int, std::shared_ptr<KuangYeZhanChangHeroVo>> kuangyeZhanChangBuZhenData;
    std::string chatMsg;
    bool showGongLveInBattle = true;
    PackageVo* nowSelectItemVo = nullptr;
    std::vector<std::string> zuduiShenQingList;
    std::vector<std::string> sendedFriendsName;
    std::string lastBattleLogString;
    std::vector<std::string> blackList;
    bool isRemindBuyBaoXian = true;
    std::shared_ptr<const plat::AudioClip> guideClip;
};
