/*
 * Runs two threads as a bounded pipeline: Decode() puts located frames in frames_, Make() turns
 * them into pictures in pictures_, and Take() hands those out in order. The queues and the stop
 * and end flags are guarded by mutex_, while the decoder's own work runs outside it. A failure
 * ends its stage, and pictures finished before it can still be taken.
 */
#include "platform/frameprefetch.h"

#include <algorithm>

namespace motra {

size_t FramePrefetch::FramesAhead(QSize pictureSize) {
    // A decoded frame takes about two bytes a pixel (4:2:2 and less).
    const size_t frame =
        std::max<size_t>(1, size_t(pictureSize.width()) * size_t(std::max(0, pictureSize.height())) * 2);
    // A 1920 x 1080 picture takes 4,147,200 bytes, so 67,108,864 bytes hold 16 frames; 720 x 576
    // would give 80 and is held to 32.
    return std::clamp<size_t>(kFrameBytes / frame, 2, 32);
}

FramePrefetch::FramePrefetch(FilmDecoder& decoder, int from, int to)
    : decoder_(decoder), to_(to), framesAhead_(FramesAhead(decoder.Size())), next_(from) {
    decoding_ = std::thread([this, from] { Decode(from); });
    try {
        making_ = std::thread([this] { Make(); });
    } catch (...) {
        {
            // The destructor does not run when the constructor throws, and destroying a
            // std::thread that is still joinable ends the program, so the first thread is stopped
            // and joined here.
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        decoding_.join();
        throw;
    }
}

FramePrefetch::~FramePrefetch() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    decoding_.join();
    making_.join();
}

void FramePrefetch::Decode(int from) {
    for (int p = from; p <= to_; ++p) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || frames_.size() < framesAhead_; });
            if (stop_) break;
        }
        bool ok = false;
        FilmDecoder::FrameRef frame;
        try {
            // The end of the film shows its last frame.
            ok = decoder_.Locate(std::min(p, decoder_.Length() - 1));
            if (ok) frame = decoder_.LocatedFrame();
        } catch (...) {
            ok = false;
        }
        if (!ok) break;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            frames_.push_back(std::move(frame));
        }
        changed_.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        decodingEnded_ = true;
    }
    changed_.notify_all();
}

void FramePrefetch::Make() {
    for (;;) {
        FilmDecoder::FrameRef frame;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] {
                return stop_ || (pictures_.size() < kPictures && (!frames_.empty() || decodingEnded_));
            });
            // Without a stop, an empty queue here means that decoding has ended and its last frame
            // was used.
            if (stop_ || frames_.empty()) break;
            frame = std::move(frames_.front());
            frames_.pop_front();
        }
        changed_.notify_all();
        QImage picture;
        try {
            picture = decoder_.Present(frame.get());
        } catch (...) {
        }
        if (picture.isNull()) break;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pictures_.push_back(std::move(picture));
        }
        changed_.notify_all();
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set on every way out of the loop, since Take() would otherwise wait forever once the
        // pictures run out.
        makingEnded_ = true;
    }
    changed_.notify_all();
}

std::optional<QImage> FramePrefetch::Take() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !pictures_.empty() || makingEnded_; });
    if (pictures_.empty()) return std::nullopt;
    QImage picture = std::move(pictures_.front());
    pictures_.pop_front();
    ++next_;
    lock.unlock();
    changed_.notify_all();
    return picture;
}

}  // namespace motra
