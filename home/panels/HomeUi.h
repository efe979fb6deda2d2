#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"

// Small steps the home screens share.
namespace HomeUi {

// A name put into a markup text: no tag can start inside it.
std::string EscapeMarkup(const std::string& text);
// Hours as they come, then minutes and seconds in two digits: "24:00:00".
std::string Clock(int64_t ms);
// The notch height of the local setting "NotichHeight" (0 when empty or unreadable), stored as
// the root object's notch size; the top bar moves down by it.
// A home picture by a table name: set only when the name stays inside the picture folder (no
// ".." part, not absolute), so a bad table cell leaves the widget without a picture.
bool SetPicture(plat::UITexture* texture, const std::string& path);
// A level-up's costs against the home experience and the role's gold: false with the tip
// "家园经验不足" or "金币不足" when short.
bool CanPayLevelUp(int64_t exp, int64_t gold);
// The bag holds at least one of this item.
bool HasItem(int32_t itemId);
// The head icon of a hero template (its table row's icon); nothing without a row.
void SetHeroHead(plat::UITexture* head, int32_t templateId);
void ApplyNotch(const plat::Ref<plat::GameObject>& notchField, const char* screen);

} // namespace HomeUi
