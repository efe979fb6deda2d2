#pragma once

// The blood arena: its two bracket models and support mailbox with their routes, its start
// requests, the red-dot reads and its knockout screens.
void RegisterXueZhan();
