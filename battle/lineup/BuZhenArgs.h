#pragma once

// What the line-up editor (365, and its copy 1186 above other screens) is opened with: the
// line-up system it edits (0 the campaign's).
struct BuZhenArgs {
    int sysId = 0;
};
