#pragma once

// Folder and file names shared by the asset loader, the first-run copy and the hot update.
struct PathHelper {
    // Bundle folder inside the read-only shipped folder.
    static constexpr const char* SHIPPED_ABPATH = "AssetBundle";
    // Bundle folder inside the writable data folder.
    static constexpr const char* PERSISTENT_ABPATH = "AssetBundle";
    // The list of shipped bundle files, one per line (plain text despite its ending).
    static constexpr const char* FILELISTNAME = "AssetBundle_FileList.json";
};
