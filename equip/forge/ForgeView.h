#pragma once
#include <string>

#include "startup/ResourceManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"

// Small view helpers the forge's cells and panels share.
struct ForgeView {
    static std::string TextureName(const AssetPtr& asset);
    template <typename W>
    static void Show(const plat::Ref<W>& ref, bool on) {
        if (W* w = ref.Get()) SetActive(w->gameObject(), on);
    }
    static void Show(const plat::Ref<plat::GameObject>& ref, bool on) { SetActive(ref.Get(), on); }
    static void SetActive(plat::GameObject* go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    }
    static void SetLabel(const plat::Ref<plat::UILabel>& ref, const std::string& text) {
        if (plat::UILabel* l = ref.Get()) l->SetText(text);
    }
    // An effect template under `parent`; one that is missing is named once and then skipped,
    // since cells ask for the same effect many times a frame.
    static plat::GameObject* Effect(const std::string& path, plat::GameObject* parent, plat::Vec3 pos);
};
