#pragma once
#include <any>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/Widget.h"

// One record of an endless list: the row template and the feature's data for that row. The
// data is any value the row class knows how to read (an int, a JSON value, a script value);
// the list never looks inside it.
class EndlessScrollBarVo {
public:
    EndlessScrollBarVo(std::string path, const plat::GameObject* barObj, std::any data);

    std::string path;
    // The loaded prototype (never shown; rows are copies of it). Weak: the template cache may
    // be emptied while the record lives.
    plat::Ref<plat::GameObject> barObj;
    std::any data;
    // The prototype's root widget, whose size is the row's extent.
    plat::Ref<plat::Widget> widget;

    // Read once: the layout must not change if the template cache drops the prototype.
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 0;
    int height_ = 0;
};
