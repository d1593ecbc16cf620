#include "platform/frameprefetch.h"

#include <algorithm>

#include "platform/filmdecoder.h"

namespace motra {

FramePrefetch::FramePrefetch(FilmDecoder& decoder, int from, int to)
    : decoder_(decoder), to_(to), next_(from), thread_([this, from] { Run(from); }) {}

FramePrefetch::~FramePrefetch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void FramePrefetch::Run(int from) {
    for (int p = from; p <= to_; ++p) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || ready_.size() < kDepth; });
            if (stop_) break;
        }
        std::optional<QImage> picture;
        try {
            // The end of the film shows its last frame.
            if (decoder_.Show(std::min(p, decoder_.Length() - 1))) picture = decoder_.Picture();
        } catch (...) {
        }
        if (!picture) break;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ready_.push_back(std::move(*picture));
        }
        changed_.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
}

std::optional<QImage> FramePrefetch::Take() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !ready_.empty() || ended_; });
    if (ready_.empty()) return std::nullopt;
    QImage picture = std::move(ready_.front());
    ready_.pop_front();
    ++next_;
    lock.unlock();
    changed_.notify_all();
    return picture;
}

}  // namespace motra
