#pragma once
#include "core/TaskModel.h"

// One entry of the task-style achievement list.
struct AchievementVo : TaskVo {};
