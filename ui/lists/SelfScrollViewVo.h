#pragma once
#include "core/CallBack.h"
#include "platform/runtime/GameObject.h"

// A row of the lay-out-all list: its template, its data and the template's height.
class SelfScrollViewVo {
public:
    SelfScrollViewVo(const plat::GameObject* templ, EventParam d, int h) : barObj(templ), data(std::move(d)), height(h) {}

    const plat::GameObject* barObj = nullptr;
    EventParam data;
    // The template's root widget height.
    int height = 0;
};
