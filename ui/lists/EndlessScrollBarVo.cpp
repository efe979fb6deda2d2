/*
 * Copies the prototype's size into the record at construction; without a prototype or a root
 * widget both sizes stay 0.
 */
#include "ui/lists/EndlessScrollBarVo.h"

EndlessScrollBarVo::EndlessScrollBarVo(std::string path_, const plat::GameObject* barObj_, std::any data_)
    : path(std::move(path_)), barObj(barObj_), data(std::move(data_)),
      widget(barObj_ ? barObj_->GetComponent<plat::Widget>() : nullptr) {
    if (widget) {
        width_ = widget->width();
        height_ = widget->height();
    }
}
