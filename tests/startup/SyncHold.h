#pragma once

// A slow disk for the syncs of this test binary (hooked into the wrappers of DiskSyncLedger):
// while a hold lives, every syncfs made off the thread that made the hold waits until Release,
// and then returns as the disk would, or fails with EIO (as do the fsyncs after it) when
// released as failing. Syncs on the hold's own thread, the frames' thread, never wait: they are
// counted, each one a frame that would have stood still. One hold at a time.
class SyncHold {
public:
    SyncHold();
    // Releases what still waits, so that a failed test does not hang on it.
    ~SyncHold();
    SyncHold(const SyncHold&) = delete;
    SyncHold& operator=(const SyncHold&) = delete;

    // A sync is waiting for Release.
    bool Holding() const;
    int OnFrameThread() const;
    void Release(bool fail = false);

    // For the wrappers, before the real call: true when the call is to fail (errno set).
    static bool Fails(bool wholeSystem);
};
