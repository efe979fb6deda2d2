#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/BusListeners.h"
#include "pvp/planewar/season/WeiMianZhanChengHaoUpgradeInfo.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
struct StaticTitleVo;

// The plane-war titles (panel 1157): the owned ones and a fixed few always listed, wear or
// take off, preview of a title's level and the next. Opening it also queues the level-up
// popup for every owned title that reached a new level row since this device last showed it.
class WeiMianZhanChengHaoPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanChengHaoPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianZhanChengHaoPanel/WeiMianZhanChengHaoBar";
    static constexpr const char* kBadgeFolder = "PicRes/chengjiu/LevelUpChengJiu/";
    static constexpr int32_t kAlwaysListed[] = {200001, 200002, 200003, 200008, 200009};

    // The titles of the list, in their order.
    static std::vector<const StaticTitleVo*> ListTitles();
    // A plane-war title of both planes or of the player's.
    static bool PlaneWarTitle(const StaticTitleVo& t);
    // The badge picture of a title at a level: its level row's, else the title's own.
    static std::string Picture(const StaticTitleVo& t, int32_t level);
    // Empties `holder` and lays a fresh badge out in it; nullptr when the picture has no template.
    static plat::GameObject* MakeBadge(plat::GameObject* holder, const StaticTitleVo& t, const std::string& picture,
                                       int32_t level);
    // The local record of the levels last shown (per account and game server).
    static std::string RecordKey();

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowView(const EventParam& = {});
    void CallBackYuLan(const StaticTitleVo& t);
    // The queue of level-ups, as the popup shows them; the record is written once it opened.
    std::vector<WeiMianZhanChengHaoUpgradeInfo> CheckUpgrade();
    void BtnClick(plat::GameObject* btn);

    plat::Ref<EndlessScrollView> scrollView;
    plat::Ref<plat::GameObject> groupYuLan, tsChengHao, tsChengHao1;

protected:
    void OnDestroyed() override;

private:
    BusListeners listeners_;
};
