#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

// Downloads one file into a local file on a worker thread: a HEAD for the length, then the whole
// body from byte 0, streamed to the file. progress and isDone are polled by the caller; the
// callback runs on the worker thread.
class HttpDownLoad {
public:
    static constexpr int ReadWriteTimeOut = 2000; // ms without a body byte
    static constexpr int TimeOutWait = 5000;      // ms until the response arrives
    static constexpr std::size_t kChunk = 1024;

    HttpDownLoad() = default;
    // Stops a running download and waits for its worker.
    ~HttpDownLoad();
    HttpDownLoad(const HttpDownLoad&) = delete;
    HttpDownLoad& operator=(const HttpDownLoad&) = delete;

    // Returns at once. threadPriority is accepted for the callers' sake; desktop threads run at
    // the normal priority.
    void DownLoad(const std::string& url, const std::string& saveUrl, std::function<void()> callBack,
                  int threadPriority = 0);
    // The content length from a HEAD request, -1 when the server gives none or the request fails.
    static std::int64_t GetLength(const std::string& url);
    void Close();

    std::atomic<float> progress{0};
    std::atomic<bool> isDone{false};
    std::atomic<bool> isStop{false};
    std::thread thread;

private:
    void Worker(std::string url, std::string saveUrl, std::function<void()> callBack);
};
