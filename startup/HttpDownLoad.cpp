/*
 * Runs one download at a time on a worker thread and reports through atomics that other threads
 * can poll. DownLoad starts the worker, which asks for the length, streams the body into the file
 * and compares the byte count with that length. Close just raises the stop flag; the worker
 * notices it between pieces of the body. The callback runs only after a complete download.
 */
#include "startup/HttpDownLoad.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/net/HttpClient.h"
#include "platform/runtime/Log.h"

HttpDownLoad::~HttpDownLoad() {
    Close();
    // Destroying a joinable std::thread would terminate the program, and the worker still uses
    // this object's members.
    if (thread.joinable()) thread.join();
}

void HttpDownLoad::DownLoad(const std::string& url, const std::string& saveUrl, std::function<void()> callBack,
                            int /*threadPriority*/) {
    // One worker at a time: a download still running is stopped before the next one starts.
    if (thread.joinable()) {
        isStop = true;
        thread.join();
    }
    // Lowered after the join; any earlier, the old worker could miss the stop and carry on.
    isStop = false;
    thread = std::thread(&HttpDownLoad::Worker, this, url, saveUrl, std::move(callBack));
}

std::int64_t HttpDownLoad::GetLength(const std::string& url) {
    plat::HttpRequestOptions opts;
    opts.url = url;
    opts.method = plat::HttpMethod::Head;
    opts.responseTimeoutMs = TimeOutWait;
    const plat::HttpResult result = plat::HttpClient::Perform(opts);
    if (!result.Succeeded()) {
        plat::Log::Error("download length unknown: " + plat::HttpClient::Redact(url) + ": " +
                         (result.error.empty() ? "status " + std::to_string(result.status) : result.error));
        return -1;
    }
    return result.contentLength;
}

void HttpDownLoad::Close() { isStop = true; }

void HttpDownLoad::Worker(std::string url, std::string saveUrl, std::function<void()> callBack) {
    // Opening for reading and writing keeps existing content but fails on a missing file; the
    // second open creates it.
    std::fstream file(saveUrl, std::ios::in | std::ios::out | std::ios::binary);
    if (!file.is_open()) file.open(saveUrl, std::ios::out | std::ios::binary);
    if (!file.is_open()) {
        plat::Log::Error("download cannot open " + saveUrl);
        return;
    }
    const std::int64_t length = GetLength(url);
    if (length < 0) {
        // Without a length nothing says the file is complete: a failure, not a finished download.
        plat::Log::Error("download failed, no length for " + plat::HttpClient::Redact(url));
        return;
    }
    std::int64_t sum = 0;
    bool fetched = false;
    bool complete = false;
    if (length == 0) {
        progress = 1;
        fetched = true;
        complete = true;
    } else {
        file.seekp(0);
        plat::HttpRequestOptions opts;
        opts.url = url;
        opts.rangeFrom = 0;
        opts.responseTimeoutMs = TimeOutWait;
        opts.idleTimeoutMs = ReadWriteTimeOut;
        opts.onChunk = [&](const char* data, std::size_t size) {
            // The block is written in pieces so that a stop takes effect quickly: 2500 bytes go
            // out as 1024, 1024 and 452, with the flag checked before each.
            for (std::size_t at = 0; at < size; at += kChunk) {
                if (isStop) return false;
                const std::size_t n = std::min(kChunk, size - at);
                file.write(data + at, std::streamsize(n));
                sum += std::int64_t(n);
                progress = float(double(sum) / double(length));
            }
            return !isStop.load();
        };
        const plat::HttpResult result = plat::HttpClient::Perform(opts);
        fetched = true;
        // Judged on the byte count: for a large file the fraction rounds to 1 as a float while
        // bytes are still missing.
        complete = sum == length;
        // A requested stop also ends the transfer early, but is not logged as an error.
        if (!result.Succeeded() && !isStop)
            plat::Log::Error("download failed: " + plat::HttpClient::Redact(url) + ": " +
                             (result.error.empty() ? "status " + std::to_string(result.status) : result.error));
    }
    file.close();
    if (fetched) {
        std::error_code ec;
        // Cuts off what an older, longer file had beyond the new bytes: 3000 received over an old
        // 5000 leaves 3000. The file is closed first, so buffered bytes are already written.
        std::filesystem::resize_file(saveUrl, std::uintmax_t(sum), ec);
    }
    if (complete) {
        // Set before isDone, so a poller that sees isDone also sees full progress.
        progress = 1;
        isDone = true;
        if (callBack) callBack();
        return;
    }
    plat::Log::Info("download finished");
}
