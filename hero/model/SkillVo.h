#pragma once
// The skill entry of an owned hero is the same record the enemy rows build.
#include "startup/config/SkillVo.h"
