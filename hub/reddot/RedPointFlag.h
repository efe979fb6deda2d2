#pragma once
#include <string>

// A red-dot flag of the hub by its name ("blFuBen", "blYouXiang", ...), for the campaign screens
// below the hub that show it; false for a name that is no flag.
bool RedPointFlag(const std::string& flag);
