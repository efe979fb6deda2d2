/*
 * Shows a feature's unlock note and reports it to the server when the panel goes away. Create
 * keeps the row, and OnDestroyed uses it to send the report and mark the system as announced.
 */
#include "campaign/guide/OpenTipPanel.h"

#include "campaign/guide/OpenSystemPacket.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/OpenSystemModel.h"

void OpenTipPanel::Fields(plat::FieldVisitor& v) {
    BasePanel::Fields(v);
    v.Field("txtDesc", txtDesc);
}

void OpenTipPanel::Create(const StaticJuQingDialogVo& vo) {
    Dispatch("Create", [&] {
        // Kept as a copy for OnDestroyed; while it is empty, closing the panel reports nothing.
        staticVo = vo;
        if (txtDesc) txtDesc->SetText(vo.panelDesc);
    });
}

void OpenTipPanel::OnDestroyed() {
    OpenSystemModel* model = DataPool::instance ? DataPool::instance->openSystemModel.get() : nullptr;
    // A story of the same row has reported it already: one report per announcement.
    if (staticVo && !(model && model->HasOpenId(staticVo->systemId))) {
        OpenSystemPacket pkt;
        pkt.id = staticVo->systemId;
        if (GameMain::instance) GameMain::instance->Send(pkt);
        // Marked at once on the client, so that a later close for the same system finds the id and
        // sends nothing.
        if (model) model->AddOpenId(staticVo->systemId);
    }
    BasePanel::OnDestroyed();
}
