#pragma once

// The go-there button of task rows: takes the player to the screen where a task type is done,
// a bottom-bar page of the main screen or a feature panel. Types it does not list do nothing.
class JumpTool {
public:
    static void Jump(int type);
};
