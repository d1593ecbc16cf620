#pragma once
// Decodes the frames of a run ahead while the one before them is searched:
// positions from ... to, one after the other. One thread decodes (a few dozen
// megabytes of frames ahead at most, so that a long key frame does not hold
// up the run), another turns the decoded frames into pictures (a few ahead of
// the one taken last). While it runs the decoder is theirs; ending it (the
// destructor) stops both threads and hands the decoder back where they left
// it. The pictures are those Show() makes.
#include <QImage>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/filmdecoder.h"

namespace motra {

class FramePrefetch {
public:
    // Pictures made ahead of the one taken last.
    static constexpr size_t kPictures = 2;
    // Decoded frames waiting to be made pictures: this many bytes of them, at
    // least two and at most 32 frames.
    static constexpr size_t kFrameBytes = size_t(64) << 20;
    static size_t FramesAhead(QSize pictureSize);

    FramePrefetch(FilmDecoder& decoder, int from, int to);
    ~FramePrefetch();
    FramePrefetch(const FramePrefetch&) = delete;
    FramePrefetch& operator=(const FramePrefetch&) = delete;

    // The position Take() hands out next.
    int Next() const { return next_; }
    // Every position up to 'to' was taken.
    bool Done() const { return next_ > to_; }
    // The picture of Next(), once made; nothing when it could not be made (the
    // caller ends the prefetch and shows the frame itself).
    std::optional<QImage> Take();

private:
    void Decode(int from);
    void Make();

    FilmDecoder& decoder_;
    const int to_;
    const size_t framesAhead_;
    int next_;
    std::mutex mutex_;
    std::condition_variable changed_;
    // A null frame is a grey picture.
    std::deque<FilmDecoder::FrameRef> frames_;
    std::deque<QImage> pictures_;
    bool stop_ = false;
    bool decodingEnded_ = false;  // no more frames come
    bool makingEnded_ = false;    // no more pictures come
    std::thread decoding_;
    std::thread making_;
};

}  // namespace motra
