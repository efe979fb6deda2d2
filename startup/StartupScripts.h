#pragma once

// What scripts reach of the start-up layer: ResPool.New() for a pool of their own,
// ResloadPool.instance:Load(url) / :ClearRes() over the root object's cache of built-in
// resources, and the section names of map data in MapDataString. Binds once; later calls do
// nothing.
void BindStartupScripts();
