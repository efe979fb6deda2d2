#pragma once
#include <string>

namespace sandbox {

// The game server's script of a sample world, put together from the data files below the
// world's game/ folder (sandbox/README.md describes them): the player file <player>.json, then
// the rules of every rules/*.json, with each {"sendFiles": "DIR"} step replaced by one send step
// per message of DIR/*.json (files in name order), so features add their start-up messages as
// files of their own. Returns the script as JSON text, or "" with a reason.
std::string LoadWorldScript(const std::string& worldFolder, const std::string& player, std::string* error);

// sandbox/world of the source tree.
std::string DefaultWorldFolder();

} // namespace sandbox
