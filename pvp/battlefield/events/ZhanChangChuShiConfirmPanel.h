#pragma once
#include <vector>

#include "platform/runtime/GameObject.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UITexture;
} // namespace plat

// Closes the draft once the run holds all its heroes and leads to the line-up.
template <class T>
class ZhanChangChuShiConfirmPanelT : public BasePanel {
public:
    static constexpr const char* kTypeName = "ZhanChangChuShiConfirmPanelT";

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void BtnClick(plat::GameObject* btn);
    // The back key presses OK, the popup's only way out: on to the line-up.
    void ClickCloseBg(plat::GameObject* goObj) override;

    std::vector<plat::Ref<plat::UITexture>> heroIcons;
    plat::Ref<plat::GameObject> btnOK;
};

struct ZhanChangTraits;
struct KuangYeZhanChangTraits;
class ZhanChangChuShiConfirmPanel : public ZhanChangChuShiConfirmPanelT<ZhanChangTraits> {
public:
    PLAT_COMPONENT(ZhanChangChuShiConfirmPanel)
};
class KuangYeZhanChangChuShiConfirmPanel : public ZhanChangChuShiConfirmPanelT<KuangYeZhanChangTraits> {
public:
    PLAT_COMPONENT(KuangYeZhanChangChuShiConfirmPanel)
};
