/*
 * Draws the final's bout through the mini cell and the champion beside it. Until a winner exists
 * and round 2 may be revealed, the champion's place shows the plain frame, the "kong" picture and
 * question marks. ShowView may run again on the same widgets, so both outcomes set frame, picture
 * and name.
 */
#include "pvp/arena/knockout/XueZhanYaZhu2Cell.h"

#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "pvp/arena/knockout/XueZhanUi.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"
#include "pvp/arena/model/XueZhanBiWuVo.h"
#include "pvp/arena/model/XueZhanModel.h"
#include "core/DataPool.h"

void XueZhanYaZhu2Cell::Fields(plat::FieldVisitor& v) {
    v.Field("cell0", cell0);
    v.Field("imgBg1", imgBg1);
    v.Field("icon1", icon1);
    v.Field("txtName1", txtName1);
}

void XueZhanYaZhu2Cell::ShowView(XueZhanModel* model) {
    const auto final = model ? model->biwu2 : nullptr;
    if (XueZhanYaZhuMiniCell* c = cell0.Get()) c->Create(final, 2, model);
    plat::UILabel* name = txtName1.Get();
    if (name) {
        // Undoes the yellow of an earlier champion. Encoding is off so that markup typed into a
        // role name shows as plain text.
        name->SetColor({1, 1, 1, 1});
        name->SetSupportEncoding(false);
    }
    const int winner = final ? XueZhanUi::Winner(*final) : 0;
    if (winner != 0 && XueZhanUi::Revealed(2, DataPool::ServerNow())) {
        if (plat::UISprite* bg = imgBg1.Get()) bg->SetSpriteName("xuezhanKuang1");
        if (name) {
            name->SetColor({1, 1, 0, 1});
            name->SetText(winner == 1 ? final->roleName1 : final->roleName2);
        }
        XueZhanUi::Head(icon1.Get(), winner == 1 ? final->templateId1 : final->templateId2);
        return;
    }
    if (plat::UISprite* bg = imgBg1.Get()) bg->SetSpriteName("xuezhanKuang0");
    XueZhanUi::Kong(icon1.Get());
    if (name) name->SetText("？？？");
}
