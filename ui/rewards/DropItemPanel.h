#pragma once
#include "platform/widgets/TweenAlpha.h"
#include "ui/panels/BasePanel.h"
#include "ui/rewards/DropItem.h"

#include <deque>
#include <string>
#include <utility>

// One reward icon that fades in and closes itself; pieces given while one shows follow in turn.
class DropItemPanel : public BasePanel {
public:
    PLAT_COMPONENT(DropItemPanel)

    void Fields(plat::FieldVisitor& v) override;

    void Create(const std::string& piece, int pieceType);

    plat::Ref<plat::TweenAlpha> ta;
    plat::Ref<DropItem> dropItem;
    plat::Ref<plat::GameObject> tsEft;
    std::string param;
    int32_t type = 0;

private:
    void ShowPiece();
    void Done();
    bool showing_ = false;
    std::deque<std::pair<std::string, int>> pending_;
};
