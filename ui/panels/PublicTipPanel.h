#pragma once
#include <string>

#include "core/CallBack.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// A text panel that closes itself `destroyTime` seconds after it starts.
class PublicTipPanel : public BasePanel {
public:
    PLAT_COMPONENT(PublicTipPanel)

    void Fields(plat::FieldVisitor& v) override;
    void Start() override;
    void Create(const std::string& str);
    // Closes it through the manager by its own id.
    void RemovePanel() override;

    plat::Ref<plat::UILabel> txtDesc;
    float destroyTime = 3;

protected:
    void OnDestroyed() override;

private:
    void CloseLater(const EventParam&);
};
