#pragma once

class Active15Model;
class Active7Model;
class ActiveXueJingModel;
class LaoQuVo;

// The red dots' own copies of the activity windows, the goals and the returning players' sign-in,
// made after each message and before its event.
void CopyToHub(const Active7Model& m);
void CopyToHub(const Active15Model& m);
void CopyToHub(const LaoQuVo& v);
// The mini-game and word-collect windows of the activity message.
void CopyToHub(const ActiveXueJingModel& m);
