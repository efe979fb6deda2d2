#pragma once
#include <array>
#include <vector>

#include "core/Hook.h"

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

class GuideTipPanel;
class MainDownAnimController;
class RedPointManager;
class SelectGroup;

// The bottom tab bar of the main scene: five pages (city, battle, heroes, formation, forge),
// lock covers over the tabs the campaign has not opened yet, one red dot per tab summing up the
// red-dot flags of what the tab leads to, and the tutorial tips that point at the tabs.
class MainDownPanel : public BasePanel {
public:
    PLAT_COMPONENT(MainDownPanel)

    enum Page { City = 1, Battle = 2, Heroes = 3, Formation = 4, Forge = 5 };

    static MainDownPanel* instance;

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    int GetNowPage() const { return nowPage; }
    void ChangeMainMenu(const EventParam& obj);
    void radioChangeHandler(int pg);
    void Reclick(int i);
    void BtnClick(plat::GameObject* obj);
    void OpenSystem(const EventParam& = {});
    void UpdateRedPoint(const EventParam& = {});
    void UpdateZhuChengPoint(const EventParam& = {});
    void UpdateZhuJuePoint(const EventParam& = {});
    void UpdateHuoBanPoint(const EventParam& = {});
    void UpdateDaZaoPoint(const EventParam& = {});
    void UpdateRoleHeroInfoHuoBan(const EventParam& = {});
    void UpdateRoleInfoHuoBan(const EventParam& = {});
    void UpdateRoleHeroInfoZhuJue(const EventParam& = {});
    void UpdateRoleInfoZhuJue(const EventParam& = {});
    void UpdateZhuCheng();
    void UpdateZhuJue();
    void UpdateHuoBan();
    void CheckMainDownTipActive();

    // The tip of the bar with that id, or none.
    GuideTipPanel* GetTip(int id) const;

    plat::Ref<SelectGroup> selectGroup;
    int nowPage = Battle;
    bool keep = false;
    plat::Ref<plat::GameObject> imgZhuChengHui, imgJueSeHui, imgBuzhenHui, imgDaZaoHui;
    plat::Ref<plat::GameObject> zhuChengPT, zhuChengPT1, juesePT, juesePT1, huobanPT, huobanPT1, zhaohuanPT,
        zhaohuanPT1, zhandouPT, zhandouPT1;
    std::vector<plat::Ref<GuideTipPanel>> guideTips; // each tip carries its own id
    std::vector<plat::Ref<MainDownAnimController>> anims;

    // The last value read for each red-dot entry, by tab, in the order of the tab's full refresh.
    std::array<bool, 20> cityFlags{};
    std::array<bool, 7> zhuJueFlags{};
    std::array<bool, 11> huoBanFlags{};

    // One red-dot entry: the flags it reads and the progress it needs.
    struct Entry {
        int gate;              // progress above which it reads; kNoGate none, kMainRole the own character
        bool redrawWhenClosed; // a closed gate still redraws the tab with the old value
        bool (*value)(const RedPointManager&);
        std::vector<int> events;
    };
    static constexpr int kNoGate = -1000;
    static constexpr int kMainRole = -1001;
    static const std::vector<Entry>& CityEntries();
    static const std::vector<Entry>& ZhuJueEntries();
    static const std::vector<Entry>& HuoBanEntries();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    enum class Tab { City, ZhuJue, HuoBan };
    bool RunEntry(Tab tab, size_t i); // true when the entry's flag is then set
    bool GateOpen(int gate) const;
    void ClickTips(std::initializer_list<int> ids);
    void CheckTip(int id);
    void SetDot(const plat::Ref<plat::GameObject>& a, const plat::Ref<plat::GameObject>& b, bool on);
    void ChoosePage(int pg);
    void ForEachListener(bool add);

    bool listening_ = false;
};
