#pragma once

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace engine::backends {

// Files decoded on worker threads of their own, in the order asked. The threads start with the
// first decode asked for, so a process that never asks stays single-threaded (and may fork
// safely); with none asked for (the browser), or when none can start, a file is decoded at once.
template <class Result> class DecodeWorkers {
public:
    using Decode = std::function<Result(const std::string& path)>;
    // Told why, when no worker thread could start.
    using NoThread = std::function<void(const char* why)>;

    DecodeWorkers(unsigned count, Decode decode, NoThread noThread = {})
        : count_(count), decode_(std::move(decode)), noThread_(std::move(noThread)) {}
    // Decodes still queued are answered with an empty result, so no future is left broken; the
    // ones under way are waited for.
    ~DecodeWorkers() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
        for (Job& job : queue_)
            job.result.set_value(Result{});
    }
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    // Ready once the file is decoded.
    std::future<Result> decode(const std::string& path) {
        Job job{path, {}};
        std::future<Result> result = job.result.get_future();
        start();
        if (workers_.empty()) {
            job.result.set_value(decode_(path));
            return result;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
        return result;
    }

private:
    struct Job {
        std::string path;
        std::promise<Result> result;
    };

    void start() {
        if (started_)
            return;
        started_ = true;
        try {
            for (unsigned i = 0; i < count_; ++i)
                workers_.emplace_back(&DecodeWorkers::work, this);
        } catch (const std::system_error& error) {
            if (noThread_)
                noThread_(error.what());
        }
    }

    void work() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_)
                    break;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job.result.set_value(decode_(job.path));
        }
        // A failed decode leaves SDL's error text in this thread's storage, which only SDL's own
        // threads free on exit.
        SDL_TLSCleanup();
    }

    unsigned count_;
    Decode decode_;
    NoThread noThread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    bool started_ = false;
    std::vector<std::thread> workers_;
};

} // namespace engine::backends
