#pragma once

class XueZhanEmailModel;
class XueZhanModel;

// What the red dots read of the blood arena, copied after each message: this server's bracket and
// the day's race, and the arena's support mails (the other modes' mailboxes are theirs).
void CopyToHub(const XueZhanModel& m);
void CopyXueZhanMailsToHub(const XueZhanEmailModel& box);
