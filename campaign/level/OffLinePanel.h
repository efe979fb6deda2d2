#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/CallBack.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}
class OffLineCell;

// What a claim result grants, sorted for the result panels: gold and experience totals and
// the reward strings of the three rows (partners, equipment, materials).
struct OffLineRewardSummary {
    int64_t gold = 0;
    int64_t exp = 0;
    std::string rows[3];

    static OffLineRewardSummary Build(const std::string& rewards);
};

// The idle-income panel (175): claims what the idle campaign earned while the player was away
// and shows the time away (up to 12 hours), gold, experience and the three reward rows.
class OffLinePanel : public BasePanel {
public:
    PLAT_COMPONENT(OffLinePanel)
    static constexpr int64_t kCapMs = 43201000; // from here on the label shows the cap
    static constexpr int64_t kCapSeconds = 43200;

    void Fields(plat::FieldVisitor& v) override;
    void ShowView(const EventParam& obj = {});
    void CloseClick();
    void ClosePanel() override;
    // "hh:mm:ss" of the time away; below 0 reads 00:00:00.
    static std::string TimeText(int64_t elapsedMs);
    // The fly-in of gold and experience from their labels, shared with the quick-battle panel.
    static void FlyIn(plat::GameObject* tsGold, plat::GameObject* tsExp);
    // Rows under `parent`, stacked by height: the non-empty categories first, then (when
    // `emptyRows`) an empty row per empty category. Rows made before are destroyed first.
    static void BuildRows(const OffLineRewardSummary& s, plat::GameObject* parent, bool emptyRows,
                          std::vector<plat::Ref<OffLineCell>>& cells, std::function<void()> closecb);

    plat::Ref<plat::GameObject> obj, rewardGroup, tsGold, tsExp;
    plat::Ref<plat::UILabel> txtExp, txtGold, txtTime;
    std::vector<plat::Ref<OffLineCell>> offLineCells;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    bool listening_ = false;
};
