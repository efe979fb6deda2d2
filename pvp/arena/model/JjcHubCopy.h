#pragma once

class JjcModel;

// What the red dots read of the ranked arena: today's challenges and box, copied after each message.
void CopyToHub(const JjcModel& m);
