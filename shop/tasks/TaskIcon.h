#pragma once
#include <string>

#include "platform/runtime/GameObject.h"

namespace plat {
class UITexture;
}

// The public icons the task views draw.
namespace TaskIcon {
void Set(const plat::Ref<plat::UITexture>& ref, const std::string& name);
}
