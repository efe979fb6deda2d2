#pragma once

// The word-collect event: its model, request senders and screens.
void RegisterJiZi();
// The slots of lower layers and of the activity windows this event fills; again after a test
// emptied them.
void FillJiZiHooks();
