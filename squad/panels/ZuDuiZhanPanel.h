#pragma once
#include <cstdint>
#include <vector>

#include "core/BusListeners.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "ui/panels/BasePanel.h"

class TweenOffset;
class ZuDuiMapCell;
namespace plat {
class TweenPosition;
}

// The squad adventure (1089), the entry to the squads: one difficulty's strip of maps, the
// difficulty arrows, founding and search for players without a squad, the hub, the task board,
// the rules, the stationed-hero overview, two red dots and the chat drawer.
class ZuDuiZhanPanel : public BasePanel {
public:
    PLAT_COMPONENT(ZuDuiZhanPanel)

    // The difficulty shown and the highest one that may be shown; set when the screen opens and
    // read by every map cell and by the boss panel.
    static int32_t nowZuDuiNanDu;
    static int32_t maxZuDuiNanDu;
    static int32_t NanDu(int32_t mapId);

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;

    void ShowNanDu();
    void ShowView(const EventParam& = {});
    void UpdatePt(const EventParam& = {});
    void ScrollView(float x);
    void ShowChat(const EventParam& = {});
    void HideChat();
    void BtnClick(plat::GameObject* btn);

    std::vector<plat::Ref<ZuDuiMapCell>> cells;
    plat::Ref<ZuDuiMapCell> bossCell;
    plat::Ref<plat::UILabel> txtNanDu;
    plat::Ref<plat::UISprite> sprNanDu;
    plat::Ref<plat::UIPanel> strip;
    // The still window the strip slides in: the strip's own clip trails its slide by a step or
    // so, and without this the maps would reach past the screen's edge mid-slide.
    plat::Ref<plat::UIPanel> stripArea;
    // The strip's slide: its position and, with the same duration, its clip the opposite way.
    plat::Ref<plat::TweenPosition> tpStrip;
    plat::Ref<TweenOffset> toStrip;
    plat::Ref<plat::GameObject> btnLeft, btnRight, btnCreate, btnJoin, groupCreate, btnTeam, btnTask, btnInfo,
        btnZongLan, xiaoduiPt, taskPt, chatDrawer, chatAnchor, btnChatPanel;
    float chatCollapsedY = -500, chatExpandedY = 0;
    int32_t lastLevel = 0;
    bool open = false;

private:
    void Redraw(const EventParam&);
    void Cooldown(int panelId, const char* ending);
    void SnapChat(bool expanded);
    void SizeStrip();
    BusListeners listeners_;
};
