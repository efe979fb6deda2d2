#pragma once

// Gives scripts the global table SkillDefine with GetEftString(effects, lv, attackTime) and
// GetTargetString(tId, tNum, tName). A script has no effect records, so `effects` is the effect
// text as the skill table writes it: "type|p1|p2#type|p1...". A second call binds
// the table afresh.
void BindSkillDefineScripts();
