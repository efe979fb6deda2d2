#pragma once
#include <string>

#include "startup/ResourceManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

// Small view helpers the forge's cells and panels share.
struct ForgeUi {
    // An effect template under `parent`; one that is missing is named once and then skipped,
    // since cells ask for the same effect many times a frame.
    static plat::GameObject* Effect(const std::string& path, plat::GameObject* parent, plat::Vec3 pos);
};
