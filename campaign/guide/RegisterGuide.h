#pragma once

// The tutorial, button tips, unlock notes, strategy guide and the stories with their review:
// their components and what they hand the layers below (the panel manager's note and story
// fills, the tip rule, the result routing's story openers, the naming panel's step report).
// The host calls it once at start-up.
void RegisterGuide();
// The hooks alone, again (tests that reset the panel manager's hooks).
void InstallGuideHooks();

// What passing level `level` shows, opened the way the result routing opens it: its pass text,
// then its story above; false when the level has neither.
bool OpenLevelStories(int level);
