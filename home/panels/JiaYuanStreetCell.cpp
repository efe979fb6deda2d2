/*
 * Draws one plot from the district model and turns a tap into a visit, a purchase or a move.
 * ShowView copies the home at this position, if there is one, into jieQuRoleVo, and BtnClick later
 * decides from that copy and not from the model. A move takes two steps: Move sends the request
 * and remembers the old address, then WatchMove waits for the player's own home to show a new one
 * and asks for that district.
 */
#include "home/panels/JiaYuanStreetCell.h"

#include "home/farm/JiaYuanNongTianSmallCell.h"
#include "home/model/JiaYuanModel.h"
#include "home/model/JieQuModel.h"
#include "home/model/JieQuPacket.h"
#include "home/panels/HomeUi.h"
#include "home/panels/JiaYuanBuyConfirmPanel.h"
#include "home/panels/JiaYuanStreetPanel.h"
#include "home/panels/JiaYuanVisit.h"
#include "home/stage/JiaYuanZhuangBanStage.h"
#include "platform/runtime/FieldVisitor.h"
#include "startup/config/StaticDataPool.h"
#include "startup/config/StaticJiaYuanFeiQiuPool.h"
#include "startup/config/StaticJiaYuanZhuWuPool.h"
#include "ui/widgets/BindTap.h"
#include "ui/widgets/ScreenKit.h"

void JiaYuanStreetCell::Fields(plat::FieldVisitor& v) {
    v.Field("txtPos", txtPos);
    v.Field("txtLevel", txtLevel);
    v.Field("txtName", txtName);
    v.Field("groupKong", groupKong);
    v.Field("groupHouse", groupHouse);
    v.Field("imgZhuWu", imgZhuWu);
    v.Field("imgFengBei", imgFengBei);
    v.Field("nongTianCells", nongTianCells);
    v.Field("zhuangban", zhuangban);
}

void JiaYuanStreetCell::Start() {
    BindTap(this, gameObject(), "BtnClick", &JiaYuanStreetCell::BtnClick);
    // Draws with pos as it stands: 0, or what Create set if it ran first. Create redraws, so
    // either order ends with the right plot.
    ShowView();
}

void JiaYuanStreetCell::OnDestroyed() { moveWatch_.RemoveAll(); }

void JiaYuanStreetCell::Create(int pos_) {
    pos = pos_;
    ShowView();
}

void JiaYuanStreetCell::ShowView() {
    const JieQuModel* m = JieQuModel::Current();
    const JieQuRoleVo* home = m ? m->GetJieQuByPos(pos) : nullptr;
    // A copy, so the tap handler does not depend on the model still holding this home. The reset
    // matters too: without it a plot that became free would still offer a visit.
    if (home) jieQuRoleVo = *home;
    else jieQuRoleVo.reset();
    // Positions count from 0 and are shown from 1, so position 5 reads as 6.
    ScreenKit::Text(txtPos, std::to_string(pos + 1));
    ScreenKit::Show(groupKong, !home);
    ScreenKit::Show(groupHouse, home != nullptr);
    // A free plot stops here. The house labels and pictures keep their old content, but their
    // group is hidden.
    if (!home) return;
    ScreenKit::Text(txtLevel, "Lv." + std::to_string(home->homeLevel));
    ScreenKit::Literal(txtName, home->roleName);
    for (size_t i = 0; i < nongTianCells.size(); ++i)
        if (plat::GameObject* go = nongTianCells[i].Get())
            if (auto* cell = go->GetComponent<JiaYuanNongTianSmallCell>()) cell->Create(int32_t(i), *home);
    const StaticDataPool* t = StaticDataPool::instance;
    const auto* house = t && t->staticJiaYuanZhuWuPool ? t->staticJiaYuanZhuWuPool->GetStaticDataVo(home->homeLevel) : nullptr;
    const auto* monument = t && t->staticJiaYuanFeiQiuPool ? t->staticJiaYuanFeiQiuPool->GetStaticDataVo(home->feiqiuLevel) : nullptr;
    // Without a table row for the level, the picture that is already there stays.
    if (plat::UITexture* img = imgZhuWu.Get(); img && house) img->SetTexture("PicRes/JiaYuan/" + house->icon + "-0");
    if (plat::UITexture* img = imgFengBei.Get(); img && monument) img->SetTexture("PicRes/JiaYuan/" + monument->icon + "-0");
    if (JiaYuanZhuangBanStage* stage = zhuangban.Get()) stage->Create(*home, 0);
}

void JiaYuanStreetCell::BtnClick(plat::GameObject*) {
    const JiaYuanModel* own = JiaYuanModel::Own();
    // A jieIndex of 0 in the player's own model means no home yet.
    const bool hasHome = own && own->jieIndex != 0;
    plat::Ref<JiaYuanStreetCell> self(this);
    if (jieQuRoleVo) {
        const std::string name = jieQuRoleVo->roleName;
        // The plot is recognised as the player's own by role name, and then the street closes
        // instead of starting a visit.
        if (name == ScreenKit::RoleName()) return ScreenKit::Close(PANEL_ID::JiaYuanStreetPanel);
        // The name is captured by value, so a redraw of the cell while the dialog is open cannot
        // change whom the player visits.
        ScreenKit::Confirm("确定要拜访" + name + "的家园吗", plat::ObjRef(gameObject()), [name] { JiaYuanVisit::Visit(name); });
    } else if (!hasHome) {
        plat::GameObject* dialog = ScreenKit::Open(PANEL_ID::JiaYuanBuyConfirmPanel);
        if (auto* buy = dialog ? dialog->GetComponent<JiaYuanBuyConfirmPanel>() : nullptr) buy->Create(pos);
    } else {
        const JieQuModel* m = JieQuModel::Current();
        if (!m) return;
        ScreenKit::Confirm("您想要搬家到" + JiaYuanStreetPanel::GetStreetName(m->jieIndex) + m->quName + std::to_string(pos + 1) +
                            "号吗？\n搬家需要消耗" + std::to_string(kMovePrice) + "钻石",
                        plat::ObjRef(gameObject()), [self] {
                            // The dialog may outlast the cell, so the cell is looked up again when
                            // the answer comes.
                            if (JiaYuanStreetCell* c = self.Get()) c->Move();
                        });
    }
}

void JiaYuanStreetCell::Move() {
    // The district is read again on the answer, not when the dialog opened, so the request names
    // the district shown at that moment.
    const JieQuModel* m = JieQuModel::Current();
    const JiaYuanModel* own = JiaYuanModel::Own();
    if (!m || !own) return;
    JieQuPacket pkt(JieQuPacket::MOVE);
    pkt.jieIndex = m->jieIndex;
    pkt.quIndex = m->quIndex;
    pkt.pos = pos;
    pkt.buyType = 2;
    pkt.Send();
    // The address before the move, which WatchMove compares with the model.
    lastJie = own->jieIndex;
    lastqu = own->quIndex;
    lastPos = own->pos;
    // Clears the watch of an earlier move, so one listener at most is active.
    moveWatch_.RemoveAll();
    moveWatch_.Add(JiaYuanModel::kPd, RefCallback(this, &JiaYuanStreetCell::WatchMove));
}

void JiaYuanStreetCell::WatchMove(const EventParam&) {
    const JiaYuanModel* own = JiaYuanModel::Own();
    // The own-home event also comes for changes that are not a move. From street 2, district 3,
    // plot 1, the same three numbers keep the watch going, and a change in any one of them ends
    // it.
    if (!own || (own->jieIndex == lastJie && own->quIndex == lastqu && own->pos == lastPos)) return;
    moveWatch_.RemoveAll();
    JieQuPacket pkt(JieQuPacket::SEARCH_TARGET);
    pkt.jieIndex = own->jieIndex;
    pkt.quIndex = own->quIndex;
    pkt.quName = own->quName;
    pkt.Send();
}
