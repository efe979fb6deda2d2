#pragma once

class XinYangShenXiangModel;

// The red dots' copy of the faith statues, made after each message.
void CopyToHub(const XinYangShenXiangModel& m);
