/*
 * Shows the bracket through the smaller cells, with the final drawn by the panel itself from icon0
 * and icon1. Create stores the model and requests the data, and each model event then makes Show
 * redraw everything. The champion appears only when the final has a winner and round 2 may be
 * revealed.
 */
#include "pvp/arena/knockout/XueZhanZongLanSmallPanel.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell2.h"
#include "pvp/arena/model/XueZhanBiWuVo.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "ui/widgets/ScreenKit.h"
#include "core/DataPool.h"

namespace {

// Cells without a bout are still called, with null, so that they apply Kong to their pictures.
void Fill(const std::vector<plat::Ref<XueZhanYaZhuMiniCell2>>& cells, const XueZhanModel::Bouts& list, int32_t round) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (XueZhanYaZhuMiniCell2* c = cells[i].Get()) c->Create(i < list.size() ? list[i] : nullptr, round);
}

} // namespace

void XueZhanZongLanSmallPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("cells0", cells0);
    v.Field("cells1", cells1);
    v.Field("cells2", cells2);
    v.Field("cells3", cells3);
    v.Field("group0", group0);
    v.Field("group1", group1);
    v.Field("icon0", icon0);
    v.Field("icon1", icon1);
    v.Field("championHead", championHead);
    v.Field("championName", championName);
}

void XueZhanZongLanSmallPanel::Start() {
    listeners_.Add(XueZhanModel::kPdBiWu, RefCallback(this, &XueZhanZongLanSmallPanel::Show));
    listeners_.Add(XueZhanModel::kPdQuanMing, RefCallback(this, &XueZhanZongLanSmallPanel::Show));
}

void XueZhanZongLanSmallPanel::OnDestroyed() {
    // The callbacks point at this panel, so they are removed before the base class finishes its
    // teardown.
    listeners_.RemoveAll();
    BasePanel::OnDestroyed();
}

void XueZhanZongLanSmallPanel::Create(XueZhanModel* model) {
    nowXueZhanModel = model;
    XueZhanUi::FetchAll(model);
}

void XueZhanZongLanSmallPanel::Show(const EventParam&) {
    Dispatch("Show(EventParam)", [&] {
        const XueZhanModel* m = nowXueZhanModel;
        if (!m) return;
        Fill(cells0, m->biwu32, 32);
        Fill(cells1, m->biwu16, 16);
        Fill(cells2, m->biwu8, 8);
        Fill(cells3, m->biwu4, 4);
        const XueZhanBiWuVo* fin = m->biwu2.get();
        // Done before any text is set, so a player's name is shown literally and not read as
        // markup.
        if (plat::UILabel* l = championName.Get()) l->SetSupportEncoding(false);
        // Without a final there are no heads to draw, so both sides and the champion are reset
        // together.
        if (!fin) {
            XueZhanUi::Kong(icon0.Get());
            XueZhanUi::Kong(icon1.Get());
            XueZhanUi::Kong(championHead.Get());
            ScreenKit::Text(championName, "？？？");
            return;
        }
        XueZhanUi::Head(icon0.Get(), fin->templateId1);
        XueZhanUi::Head(icon1.Get(), fin->templateId2);
        const int winner = XueZhanUi::Winner(*fin);
        if (winner != 0 && XueZhanUi::Revealed(2, DataPool::ServerNow())) {
            // Copies the texture that Head was asked to set above, so this must stay after those
            // two calls.
            const plat::UITexture* pic = (winner == 1 ? icon0 : icon1).Get();
            if (plat::UITexture* head = championHead.Get(); head && pic) head->SetTexture(pic->texture());
            ScreenKit::Text(championName, winner == 1 ? fin->roleName1 : fin->roleName2);
            return;
        }
        XueZhanUi::Kong(championHead.Get());
        ScreenKit::Text(championName, "？？？");
    });
}
