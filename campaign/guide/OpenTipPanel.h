#pragma once
#include <optional>

#include "startup/config/StaticOpenSystemPool.h"
#include "ui/panels/BasePanel.h"

namespace plat {
class UILabel;
}

// The unlock note (1020) shown the first time a feature's screen opens. Closing it, by the
// player or with the feature's screen, reports the announcement unless a story already did.
class OpenTipPanel : public BasePanel {
public:
    PLAT_COMPONENT(OpenTipPanel)

    void Fields(plat::FieldVisitor& v) override;

    void Create(const StaticJuQingDialogVo& vo);

    plat::Ref<plat::UILabel> txtDesc;
    std::optional<StaticJuQingDialogVo> staticVo;

protected:
    void OnDestroyed() override;
};
