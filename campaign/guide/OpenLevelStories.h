#pragma once

// What passing level `level` shows, opened the way the result routing opens it: its pass text,
// then its story above; false when the level has neither.
bool OpenLevelStories(int level);
