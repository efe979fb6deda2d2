/*
 * Reuses the base card and passes true to Toggle whatever panel is open.
 */
#include "herocraft/growth/ShengJiPackageHeroNew.h"

void ShengJiPackageHeroNew::ClickBtn(plat::GameObject*) { Toggle(true); }
