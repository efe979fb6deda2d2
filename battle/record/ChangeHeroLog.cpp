/*
 * Reads one substitution from three one-letter keys, each of them required.
 */
#include "battle/record/ChangeHeroLog.h"

#include "core/MsgReader.h"

void ChangeHeroLog::Update(const nlohmann::json& obj) {
    const MsgReader r(obj);
    camp = r.Int32("a");
    templeteId = r.Int32("b");
    pos = r.Int32("c");
}
