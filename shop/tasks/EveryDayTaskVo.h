#pragma once
#include "core/TaskModel.h"

// One daily task or chest: its row id and the server's progress count.
struct EveryDayTaskVo : TaskVo {};
