#include "hero/screen/HeroGuideTips.h"

HeroGuideTips::Hooks HeroGuideTips::hooks;
