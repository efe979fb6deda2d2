#pragma once
#include <cstdint>
#include <string>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/Widget.h"
#include "ui/panels/BasePanel.h"

class EndlessScrollView;
class SelectGroup;

// The hall of fame (panel 1161): one finished season's 32 finalists of the chosen plane, paged
// season by season or picked from the list of past seasons; one row at a time shows its teams.
class WeiMianZhanMingRenTangPanel : public BasePanel {
public:
    PLAT_COMPONENT(WeiMianZhanMingRenTangPanel)
    static constexpr const char* kBarPath = "UI/WeiMianZhanPanel/WeiMianZhanMingRenTangPanel/WeiMianZhanMingRenTangBar";
    static constexpr const char* kHeroBarPath = "UI/WeiMianZhanPanel/WeiMianZhanMingRenTangPanel/WeiMianZhanMingRenTangHeroBar";
    static constexpr const char* kHistoryBarPath =
        "UI/WeiMianZhanPanel/WeiMianZhanMingRenTangPanel/WeiMianZhanMingRenTangHistoryBar";

    // Which plane's players the rows show; class-wide so the rows read it.
    static bool nowSelTianQi;
    // "第N次位面战" and "YYYY年M月" of a season, when the past-season list knows it.
    static bool SeasonTexts(int32_t season, std::string& title, std::string& date);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ChangePage(int index);
    void ShowView(const EventParam& = {});
    void ShowHistoryListView(const EventParam& = {});
    // The bout number of the entry to expand, 0 to collapse.
    void ChangeSelect(int32_t rank);
    void ChangeJieSelect(int32_t season);
    void BtnClick(plat::GameObject* btn);

    int32_t nowSelect = 0; // bout number of the expanded entry, 0 none
    int32_t nowMingRenTangJie = 0;
    plat::Ref<EndlessScrollView> scrollView, scrollViewHistory;
    plat::Ref<plat::GameObject> btnNext, btnBefore, btnOpenSel, groupList;
    plat::Ref<plat::UILabel> txtTitle, txtTime;
    plat::Ref<SelectGroup> selectGroup;

protected:
    void OnDestroyed() override;

private:
    void OnMingRenTang(const EventParam&);
    void Ask(int32_t season);
    BusListeners listeners_;
};
