#pragma once
#include <cstdint>
#include <string>

#include "ui/panels/PANEL_ID.h"

namespace plat {
class GameObject;
class Widget;
} // namespace plat
class EndlessScrollView;

// What the goal events and sign-ins share: the reward previews their icons and boxes open,
// the stretched lists and the closing signal. A tapped claim takes no press (ScreenKit::Clickable)
// until its screen redraws from the answer or the server refuses it (ScreenKit::Refused).
namespace ActivityUi {
// Stretches a list's clip to the height between the two markers and centres it under the top
// one; the background takes that height plus `bgExtra`. Nothing without both markers.
void StretchList(plat::GameObject* top, plat::GameObject* btm, EndlessScrollView* list, plat::Widget* bg, int bgExtra);
// Raises CloseMainBtns with the closing panel, as every event screen does.
void RaiseCloseMainBtns(plat::GameObject* panel);

void PreviewHero(int32_t templateId);
// Nothing opens for an id the equipment table lacks.
void PreviewEquip(int32_t id);
void PreviewItem(int32_t itemId, bool keepNumGroup);
void PreviewReward(const std::string& reward);
// By the reward's type (its first "|" field): 8 hero, 6 equipment, 5 item, else the whole
// string in the reward dialog.
void PreviewByType(const std::string& reward, bool keepItemNumGroup);
} // namespace ActivityUi
