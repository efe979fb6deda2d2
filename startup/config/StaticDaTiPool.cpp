/*
 * Reads the quiz settings from fourteen columns: nine plain values, then five score steps that
 * each pair a number with a reward.
 */
#include "startup/config/StaticDaTiPool.h"

StaticDaTiVo::StaticDaTiVo(const TableCells& c) {
    goldNum = c.Int(0);
    caoyaoNum = c.Int(1);
    wujinbiNum = c.Int(2);
    jingjibiNum = c.Int(3);
    jiBanNum = c.Int(4);
    rightReward = c.Text(5);
    wrongReward = c.Text(6);
    freeTime = c.Int(7);
    buyTime = c.Int(8);
    {
        // One cell holds both parts, read left to right: "100#abc" gives jifen1 100 and
        // jifenReward1 "abc", so NextInt must come before Next.
        CellParts p(c.At(9), '#', 9);
        jifen1 = p.NextInt();
        jifenReward1 = std::string(p.Next());
    }
    {
        CellParts p(c.At(10), '#', 10);
        jifen2 = p.NextInt();
        jifenReward2 = std::string(p.Next());
    }
    {
        CellParts p(c.At(11), '#', 11);
        jifen3 = p.NextInt();
        jifenReward3 = std::string(p.Next());
    }
    {
        CellParts p(c.At(12), '#', 12);
        jifen4 = p.NextInt();
        jifenReward4 = std::string(p.Next());
    }
    {
        CellParts p(c.At(13), '#', 13);
        jifen5 = p.NextInt();
        jifenReward5 = std::string(p.Next());
    }
}
