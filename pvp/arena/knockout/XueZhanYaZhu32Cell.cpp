/*
 * Fills the bracket pages by handing bouts from the model to mini cells by position. A round's
 * list is in bracket order, so bouts 2n and 2n + 1 feed bout n of the next round. Missing bouts
 * are passed on as null, which the mini cell draws as an unknown pairing.
 */
#include "pvp/arena/knockout/XueZhanYaZhu32Cell.h"

#include "platform/runtime/GameObject.h"
#include "pvp/arena/knockout/XueZhanYaZhuMiniCell.h"
#include "pvp/arena/model/XueZhanModel.h"

namespace {

std::shared_ptr<XueZhanBiWuVo> At(const XueZhanModel* m, int32_t round, size_t pos) {
    const XueZhanModel::Bouts* list = m ? m->Round(round) : nullptr;
    return list && pos < list->size() ? (*list)[pos] : nullptr;
}

} // namespace

void XueZhanYaZhu32Cell::Fields(plat::FieldVisitor& v) {
    v.Field("cells0", cells0);
    v.Field("cells1", cells1);
}

void XueZhanYaZhu32Cell::Create(int index, int32_t rank, XueZhanModel* model) {
    if (rank != 32 && rank != 16 && rank != 8) return;
    if (index < 0) return;
    // Each page covers four bouts of its round: index 2 of round 32 starts at bout 8, and its
    // second column at bout 4 of round 16.
    for (size_t i = 0; i < cells0.size(); ++i)
        if (XueZhanYaZhuMiniCell* c = cells0[i].Get()) c->Create(At(model, rank, size_t(index) * 4 + i), rank, model);
    // The second column stands for the page's round: its bouts follow that round's reveal and window.
    for (size_t i = 0; i < cells1.size(); ++i)
        if (XueZhanYaZhuMiniCell* c = cells1[i].Get()) {
            c->Create(At(model, rank / 2, size_t(index) * 2 + i), rank, model);
            c->HideButtons();
        }
}

void XueZhanYaZhu4Cell::Fields(plat::FieldVisitor& v) {
    v.Field("cell0", cell0);
    v.Field("cell1", cell1);
    v.Field("cell2", cell2);
}

void XueZhanYaZhu4Cell::ShowView(XueZhanModel* model) {
    if (XueZhanYaZhuMiniCell* c = cell0.Get()) c->Create(At(model, 4, 0), 4, model);
    if (XueZhanYaZhuMiniCell* c = cell1.Get()) c->Create(At(model, 4, 1), 4, model);
    if (XueZhanYaZhuMiniCell* c = cell2.Get()) {
        c->Create(model ? model->biwu2 : nullptr, 2, model);
        // Has to follow Create, which sets the buttons afresh from the bout.
        c->HideButtons();
    }
}
