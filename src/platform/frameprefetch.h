#pragma once
// Decodes the frames of a run ahead, in a thread of its own, while the one
// before them is searched: positions from ... to, one after the other, at most a
// few ahead of the one taken last. While it runs the decoder is its own; ending
// it (the destructor) stops the thread and hands the decoder back where the
// thread left it. The pictures are the decoder's own, as Show() makes them.
#include <QImage>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace motra {

class FilmDecoder;

class FramePrefetch {
public:
    // Pictures decoded ahead of the one taken last.
    static constexpr size_t kDepth = 2;

    FramePrefetch(FilmDecoder& decoder, int from, int to);
    ~FramePrefetch();
    FramePrefetch(const FramePrefetch&) = delete;
    FramePrefetch& operator=(const FramePrefetch&) = delete;

    // The position Take() hands out next.
    int Next() const { return next_; }
    // Every position up to 'to' was taken.
    bool Done() const { return next_ > to_; }
    // The picture of Next(), once decoded; nothing when the thread could not
    // decode it (the caller decodes it itself after ending the prefetch).
    std::optional<QImage> Take();

private:
    void Run(int from);

    FilmDecoder& decoder_;
    const int to_;
    int next_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<QImage> ready_;
    bool stop_ = false;
    bool ended_ = false;  // the thread decodes no more
    std::thread thread_;
};

}  // namespace motra
