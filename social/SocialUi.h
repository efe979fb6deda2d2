#pragma once
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "ui/panels/PANEL_ID.h"

// What the mail and quiz screens do to the world outside them beyond the screen kit: the clock
// and the main screen's buttons. Each does nothing while its service is missing (tests without
// a session).
namespace SocialUi {
// The closing screen tells the main screen's buttons (CloseMainBtns) that it is gone.
void RaiseCloseMainBtns(plat::GameObject* panel);
void DestroyChildren(plat::GameObject* parent);
} // namespace SocialUi
