/*
 * Names the advertising tag texts once, as compile-time constants, so that comparisons share one
 * spelling.
 */
#pragma once

// Advertising tags, compared with GameMain::adTag.
struct TagDefine {
    static constexpr const char* None = "";
    static constexpr const char* BrevaMaiLiang = "brevamailiang";
    static constexpr const char* DouYinXiaZai1 = "douyinxiazai1";
    static constexpr const char* Pelu = "pelu";
};
