/*
 * Shows two rows of hero health side by side and lets the player switch which one counts. Show
 * redraws the whole panel from the model, first on Start and then on each RESPONSE_YUANZHENG. A
 * tap changes nothing locally: it only sends the choice, and the marks move when a response leads
 * to a redraw.
 */
#include "expedition/maze/YuanZhengDamageInfoPanel.h"

#include "core/Opcodes.h"
#include "expedition/maze/MazeUi.h"
#include "expedition/maze/YuanZhengHeroSimpleCell.h"
#include "expedition/maze/YuanZhengModel.h"
#include "expedition/maze/YuanZhengPacket.h"
#include "ui/widgets/ScreenKit.h"

void YuanZhengDamageInfoPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("herosNow", herosNow);
    v.Field("herosLast", herosLast);
    v.Field("groupNow", groupNow);
    v.Field("groupLast", groupLast);
    v.Field("group1", group1);
    v.Field("imgChoose", imgChoose);
    v.Field("imgChoosed", imgChoosed);
    v.Field("imgChoose0", imgChoose0);
    v.Field("imgChoosed0", imgChoosed0);
}

void YuanZhengDamageInfoPanel::Start() {
    BasePanel::Start();
    BindClick(imgChoose.Get(), "BtnClick", &YuanZhengDamageInfoPanel::BtnClick);
    BindClick(imgChoose0.Get(), "BtnClick", &YuanZhengDamageInfoPanel::BtnClick);
    listeners_.Add(Opcodes::RESPONSE_YUANZHENG, RefCallback(this, &YuanZhengDamageInfoPanel::Show));
    Show({});
}

void YuanZhengDamageInfoPanel::Show(const EventParam&) {
    const YuanZhengModel* m = MazeUi::Model();
    if (!m) return;
    ScreenKit::Show(groupNow, true);
    ScreenKit::Show(groupLast, m->resetBattleTime != 0);
    // Cells are hidden up front because the roster can be shorter than the cell lists; the loop
    // below turns on just those it fills.
    for (auto* list : {&herosNow, &herosLast})
        for (auto& c : *list)
            if (YuanZhengHeroSimpleCell* cell = c.Get()) cell->gameObject()->SetActive(false);
    bool lastAlive = false;
    for (size_t k = 0; k < m->heroIndexs.size(); ++k) {
        const int32_t index = m->heroIndexs[k];
        // The health lists are read by the hero's roster place, not by the hero index itself.
        const int place = m->RosterPlace(index);
        if (k < herosNow.size())
            if (YuanZhengHeroSimpleCell* c = herosNow[k].Get()) {
                c->gameObject()->SetActive(true);
                c->Create(index, true, true, YuanZhengModel::At(m->hp1s, place));
            }
        if (k < herosLast.size())
            if (YuanZhengHeroSimpleCell* c = herosLast[k].Get()) {
                c->gameObject()->SetActive(true);
                c->Create(index, true, true, YuanZhengModel::At(m->hp2s, place));
            }
    }
    // A single hero with health above zero in hp2s is enough: 0, 0, 35 shows the last group, while
    // 0, 0, 0 hides it and its cells again.
    for (int32_t hp : m->hp2s) lastAlive = lastAlive || hp > 0;
    ScreenKit::Show(group1, lastAlive);
    if (!lastAlive)
        for (auto& c : herosLast)
            if (YuanZhengHeroSimpleCell* cell = c.Get()) cell->gameObject()->SetActive(false);
    // The tappable mark and the chosen mark swap between the two sides: with selectNow at 0,
    // imgChoosed and imgChoose0 show, so only the other side can be tapped.
    const bool last = m->selectNow != 0;
    ScreenKit::Show(imgChoose, last);
    ScreenKit::Show(imgChoosed0, last);
    ScreenKit::Show(imgChoosed, !last);
    ScreenKit::Show(imgChoose0, !last);
}

void YuanZhengDamageInfoPanel::BtnClick(plat::GameObject* go) {
    if (!go) return;
    // The tapped object decides the value sent: imgChoose gives 0, imgChoose0 gives 1, and
    // anything else is ignored.
    const int param = go == imgChoose.Get() ? 0 : go == imgChoose0.Get() ? 1 : -1;
    if (param < 0) return;
    YuanZhengPacket pkt(YuanZhengPacket::OPERATE_SLECT_HP, param);
    ScreenKit::Send(pkt);
}
