// Filled by app/ClientFeatures.cpp: the story dialog is the campaign's panel, which the mini-game may open by id but not call.
#pragma once
#include <functional>

#include "core/Hook.h"

namespace plat {
class GameObject;
}
struct StaticGuanKaJuQingVo;

struct FeiJiHooks {
    // Plays a story row in the story dialog (panel 3004) the mini-game opened.
    Hook<void(plat::GameObject* dialog, const StaticGuanKaJuQingVo& row)> playStory;

    static FeiJiHooks hooks;
};
