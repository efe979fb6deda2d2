#pragma once

// Section names of map data, read by scripts.
struct MapDataString {
    static constexpr const char* strMapRoad = "地图寻路数据";
    static constexpr const char* strRoadPointData = "路点数据";
    static constexpr const char* strBuildData = "初始建筑数据";
    static constexpr const char* strBuildRectData = "初始建筑区域数据";
};
