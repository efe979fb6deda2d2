#pragma once

namespace testsupport {

// The static slot records through which a layer calls up into a later one (the `*Hooks` records,
// the line-ups' and the wearers' sources, the guide tip's slots) put back as the client features
// registered so far in the process fill them: their Components phases run in the client's order
// on empty records. Whatever a test set or emptied there does not reach the next test, and no
// slot a registration filled stays empty. ClientGame runs it as it starts and before its world
// goes, TestGame as it ends; a test that wants a slot otherwise sets it in its own body.
void ResetHooks();

} // namespace testsupport
