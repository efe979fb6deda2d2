#pragma once
#include "account/role/ServerListCell.h"
#include "ui/lists/EndlessScrollerBar.h"

// A row of the server list: two cells, left and right.
class ServerListBar : public EndlessScrollerBar {
public:
    PLAT_COMPONENT(ServerListBar)

    void Fields(plat::FieldVisitor& v) override;
    void Create(const std::any& data) override;

    plat::Ref<ServerListCell> cell0, cell1;
};
