/*
 * Measures a cell's object once through its Widget; without one, width and height stay 0 and the
 * record takes up no length.
 */
#include "ui/lists/WarpCellVo.h"

#include "platform/widgets/Widget.h"
#include "ui/lists/WarpDataVo.h"

WarpCellVo::WarpCellVo(plat::GameObject* obj, const WarpDataVo& vo) : resPath(vo.resPath), data(vo.data) {
    if (const plat::Widget* w = obj->GetComponent<plat::Widget>()) {
        width = w->width();
        height = w->height();
    }
    scrollerBar = obj->GetComponent<SelfScrollerBar>();
}
