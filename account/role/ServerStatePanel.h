/*
 * Declares a panel with a single label, whose text is whatever message the opener passes to
 * Create.
 */
#pragma once
#include <string>

#include "platform/widgets/UILabel.h"
#include "ui/panels/BasePanel.h"

// The server-state notice shown before sign-in.
class ServerStatePanel : public BasePanel {
public:
    PLAT_COMPONENT(ServerStatePanel)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::string& msg);

    plat::Ref<plat::UILabel> txtDesc;
};
