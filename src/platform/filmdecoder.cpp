#include "platform/filmdecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>

namespace motra {
namespace {

void QuietLibraries() {
    // The user sees our own messages; the libraries' chatter about broken
    // pictures only helps a developer, who can turn it back on.
    static std::once_flag once;
    std::call_once(once, [] {
        if (!std::getenv("MOTRA_FFMPEG_LOG")) av_log_set_level(AV_LOG_FATAL);
    });
}

// The colour matrices the scaler knows; anything else (and "unspecified") is
// taken as BT.601, the matrix of standard-definition video.
int ScalerColourspace(int colourspace) {
    switch (colourspace) {
    case AVCOL_SPC_BT709:
    case AVCOL_SPC_FCC:
    case AVCOL_SPC_BT470BG:
    case AVCOL_SPC_SMPTE170M:
    case AVCOL_SPC_SMPTE240M:
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL:
        return colourspace;
    default:
        return SWS_CS_ITU601;
    }
}

bool IsJpegRangeFormat(int format) {
    return format == AV_PIX_FMT_YUVJ420P || format == AV_PIX_FMT_YUVJ422P ||
           format == AV_PIX_FMT_YUVJ444P || format == AV_PIX_FMT_YUVJ440P ||
           format == AV_PIX_FMT_YUVJ411P;
}

}  // namespace

FilmDecoder::FilmDecoder() { QuietLibraries(); }

FilmDecoder::~FilmDecoder() { Reset(); }

void FilmDecoder::Reset() {
    sws_freeContext(sws_);
    sws_ = nullptr;
    swsFormat_ = swsColourspace_ = swsRange_ = -1;
    swsSize_ = QSize();
    av_frame_free(&frame_);
    av_packet_free(&pkt_);
    avcodec_free_context(&dec_);
    avformat_close_input(&fmt_);
    packets_.clear();
    posToPacket_.clear();
    displayToPacket_.clear();
    packetToDisplay_.clear();
    seekPoints_.clear();
    streamValid_ = drained_ = checkLanding_ = false;
    shownPacket_ = shownDisplay_ = -1;
    picture_ = QImage();
    spare_ = QImage();
    size_ = QSize();
}

bool FilmDecoder::Open(const std::string& path, std::string* reason) {
    Reset();
    auto fail = [&](const std::string& text) {
        if (reason) *reason = text;
        Reset();
        return false;
    };
    std::error_code ec;
    const std::filesystem::path fsPath(path);
    if (!std::filesystem::exists(fsPath, ec)) return fail("Die Datei wurde nicht gefunden.");
    if (std::filesystem::is_directory(fsPath, ec)) return fail("Das ist ein Ordner, keine Filmdatei.");
    const auto bytes = std::filesystem::file_size(fsPath, ec);
    if (!ec && bytes == 0) return fail("Die Datei ist leer.");

    if (avformat_open_input(&fmt_, path.c_str(), nullptr, nullptr) < 0 || !fmt_)
        return fail("Die Datei ist kein lesbarer Film (Format nicht erkannt oder beschädigt).");

    for (unsigned i = 0; i < fmt_->nb_streams; ++i) {
        const AVStream* st = fmt_->streams[i];
        if (stream_ < 0 && st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            stream_ = int(i);
    }
    if (stream_ < 0) return fail("Die Datei enthält keine Videospur.");
    for (unsigned i = 0; i < fmt_->nb_streams; ++i)
        if (int(i) != stream_) fmt_->streams[i]->discard = AVDISCARD_ALL;

    AVStream* st = fmt_->streams[stream_];
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec) return fail("Das Videoformat dieses Films wird nicht unterstützt.");
    const AVCodecDescriptor* desc = avcodec_descriptor_get(st->codecpar->codec_id);
    intraOnly_ = desc && (desc->props & AV_CODEC_PROP_INTRA_ONLY);

    dec_ = avcodec_alloc_context3(codec);
    pkt_ = av_packet_alloc();
    frame_ = av_frame_alloc();
    if (!dec_ || !pkt_ || !frame_) return fail("Nicht genug Speicher.");
    if (avcodec_parameters_to_context(dec_, st->codecpar) < 0)
        return fail("Das Videoformat dieses Films wird nicht unterstützt.");
    // One thread: a decoded frame comes out for every packet sent, with no
    // delay, which keeps a step to the next frame at one decoded frame.
    dec_->thread_count = 1;
    if (avcodec_open2(dec_, codec, nullptr) < 0)
        return fail("Das Videoformat dieses Films wird nicht unterstützt.");

    const AVRational rate = av_guess_frame_rate(fmt_, st, nullptr);
    if (rate.num > 0 && rate.den > 0) {
        const double fps = av_q2d(rate);
        if (fps > 0.1 && fps < 1000) frameRate_ = fps;
    }
    size_ = QSize(st->codecpar->width, st->codecpar->height);

    if (!BuildIndex(reason)) {
        Reset();
        return false;
    }
    if (!Show(0)) return fail("Der Film enthält kein lesbares Bild.");
    return true;
}

bool FilmDecoder::BuildIndex(std::string* reason) {
    // Codecs that may show pictures in another order than they are decoded
    // are decoded once, during the same read, to learn that order. Only the
    // order and the picture types matter there, not the pictures: the decoder
    // may skip what it can, and use every core.
    AVCodecContext* order = nullptr;
    if (!intraOnly_) {
        order = avcodec_alloc_context3(dec_->codec);
        if (!order || avcodec_parameters_to_context(order, fmt_->streams[stream_]->codecpar) < 0) {
            avcodec_free_context(&order);
            if (reason) *reason = "Nicht genug Speicher.";
            return false;
        }
        order->thread_count = int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
        order->thread_type = FF_THREAD_FRAME;
        order->skip_loop_filter = AVDISCARD_ALL;
        order->skip_idct = AVDISCARD_ALL;
        if (avcodec_open2(order, dec_->codec, nullptr) < 0) {
            avcodec_free_context(&order);
            if (reason) *reason = "Das Videoformat dieses Films wird nicht unterstützt.";
            return false;
        }
    }
    std::vector<bool> keyPicture;
    auto receive = [&] {
        while (avcodec_receive_frame(order, frame_) == 0) {
            const int64_t stamp = frame_->pts != AV_NOPTS_VALUE ? frame_->pts : frame_->best_effort_timestamp;
            if (stamp >= 0 && stamp < int64_t(packets_.size()) && packetToDisplay_[stamp] < 0) {
                packetToDisplay_[stamp] = int(displayToPacket_.size());
                displayToPacket_.push_back(int(stamp));
                keyPicture[stamp] = frame_->key_frame || frame_->pict_type == AV_PICTURE_TYPE_I;
            }
            av_frame_unref(frame_);
        }
    };

    while (av_read_frame(fmt_, pkt_) >= 0) {
        if (pkt_->stream_index == stream_) {
            PacketEntry e;
            e.pos = pkt_->pos;
            e.dts = pkt_->dts != AV_NOPTS_VALUE ? pkt_->dts : pkt_->pts;
            e.size = pkt_->size;
            e.key = (pkt_->flags & AV_PKT_FLAG_KEY) != 0;
            e.usable = pkt_->size > 0 && !(pkt_->flags & AV_PKT_FLAG_CORRUPT);
            const int idx = int(packets_.size());
            if (e.pos >= 0) posToPacket_.emplace(e.pos, idx);
            packets_.push_back(e);
            packetToDisplay_.push_back(-1);
            keyPicture.push_back(false);
            if (order && e.usable) {
                pkt_->pts = idx;
                pkt_->dts = AV_NOPTS_VALUE;
                avcodec_send_packet(order, pkt_);
                receive();
            }
        }
        av_packet_unref(pkt_);
    }
    if (order) {
        avcodec_send_packet(order, nullptr);
        receive();
        avcodec_free_context(&order);
        // A key frame is a place to start decoding only when the container says
        // so and the decoder agrees (some recorders mark every packet as key).
        for (size_t k = 0; k < packets_.size(); ++k)
            if (packets_[k].key && keyPicture[k] && packetToDisplay_[k] >= 0)
                seekPoints_.push_back({packetToDisplay_[k], int(k)});
        std::sort(seekPoints_.begin(), seekPoints_.end(),
                  [](const SeekPoint& a, const SeekPoint& b) { return a.display < b.display; });
    } else {
        // Every picture stands alone and is shown in decode order. An empty
        // packet is a frame the recorder dropped: the one before stays on view.
        // A damaged packet keeps the time as well; only at the end of a film that
        // was cut off do the broken packets end the film.
        int last = -1;
        size_t whole = 0;
        for (size_t i = 0; i < packets_.size(); ++i) {
            if (packets_[i].usable) {
                last = int(i);
                seekPoints_.push_back({int(displayToPacket_.size()), last});
            }
            if (last < 0) continue;
            if (packetToDisplay_[last] < 0) packetToDisplay_[last] = int(displayToPacket_.size());
            displayToPacket_.push_back(last);
            if (packets_[i].usable || packets_[i].size == 0) whole = displayToPacket_.size();
        }
        displayToPacket_.resize(whole);
    }
    if (displayToPacket_.empty()) {
        if (reason) *reason = "Der Film enthält keine Bilder.";
        return false;
    }
    return true;
}

bool FilmDecoder::ReadVideoPacket() {
    for (;;) {
        if (av_read_frame(fmt_, pkt_) < 0) return false;
        if (pkt_->stream_index == stream_) return true;
        av_packet_unref(pkt_);
    }
}

int FilmDecoder::IdentifyPacket() {
    int idx = expectedNext_;
    if (pkt_->pos >= 0) {
        auto it = posToPacket_.find(pkt_->pos);
        if (it != posToPacket_.end()) idx = it->second;
    }
    if (idx < 0 || idx >= int(packets_.size())) return -1;
    expectedNext_ = idx + 1;
    return idx;
}

const FilmDecoder::SeekPoint* FilmDecoder::SeekPointFor(int n, int packet) const {
    // The latest key frame whose own picture is shown at or before frame n: the
    // pictures from there on need nothing decoded before it.
    auto it = std::upper_bound(seekPoints_.begin(), seekPoints_.end(), n,
                               [](int v, const SeekPoint& s) { return v < s.display; });
    while (it != seekPoints_.begin()) {
        --it;
        if (it->packet <= packet) return &*it;
    }
    return nullptr;
}

bool FilmDecoder::CanContinueTo(int n, int packet) const {
    if (!streamValid_ || shownPacket_ < 0) return false;
    if (intraOnly_) {
        // Reading a few packets without decoding them costs less than a seek.
        return packet > shownPacket_ && packet - shownPacket_ <= 24;
    }
    if (n <= shownDisplay_) return false;
    const SeekPoint* sp = SeekPointFor(n, packet);
    return !sp || sp->display <= shownDisplay_;
}

bool FilmDecoder::SeekTo(int packet) {
    avcodec_flush_buffers(dec_);
    drained_ = false;
    streamValid_ = false;
    if (packets_.empty()) return false;
    if (av_seek_frame(fmt_, stream_, packets_[packet].dts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0 &&
        av_seek_frame(fmt_, stream_, packets_[0].dts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0)
        return false;
    checkLanding_ = true;
    seekTarget_ = packet;
    sendFrom_ = packet;
    expectedNext_ = packet;
    streamValid_ = true;
    return true;
}

bool FilmDecoder::DecodeUntil(int n, int packet) {
    if (intraOnly_) sendFrom_ = packet;
    for (;;) {
        int r = avcodec_receive_frame(dec_, frame_);
        if (r == 0) {
            ++decoded_;
            const int64_t stamp = frame_->pts != AV_NOPTS_VALUE ? frame_->pts : frame_->best_effort_timestamp;
            if (stamp == packet) {
                const bool ok = Convert(frame_);
                av_frame_unref(frame_);
                if (!ok) {
                    streamValid_ = false;
                    return false;
                }
                shownPacket_ = packet;
                shownDisplay_ = n;
                return true;
            }
            av_frame_unref(frame_);
            if (stamp >= 0 && stamp < int64_t(packets_.size()) && packetToDisplay_[stamp] > n) {
                // The wanted picture did not come where it should have.
                streamValid_ = false;
                return false;
            }
            continue;
        }
        if (r != AVERROR(EAGAIN) || drained_) {
            streamValid_ = false;
            return false;
        }
        if (!ReadVideoPacket()) {
            avcodec_send_packet(dec_, nullptr);
            drained_ = true;
            continue;
        }
        const int idx = IdentifyPacket();
        if (checkLanding_) {
            checkLanding_ = false;
            if (idx > seekTarget_) {
                // The demuxer landed past the key frame: start from the film's
                // beginning instead.
                av_packet_unref(pkt_);
                if (av_seek_frame(fmt_, stream_, packets_[0].dts, AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0) {
                    streamValid_ = false;
                    return false;
                }
                expectedNext_ = 0;
                continue;
            }
        }
        if (idx < sendFrom_ || !packets_[idx].usable) {
            av_packet_unref(pkt_);
            continue;
        }
        pkt_->pts = idx;
        pkt_->dts = AV_NOPTS_VALUE;
        r = avcodec_send_packet(dec_, pkt_);
        av_packet_unref(pkt_);
        // A packet the decoder refuses is skipped; its picture never comes.
        (void)r;
    }
}

bool FilmDecoder::Show(int n) {
    if (!fmt_ || n < 0 || n >= Length()) return false;
    const int packet = displayToPacket_[n];
    if (packet == shownPacket_) {
        shownDisplay_ = n;
        return true;
    }
    if (CanContinueTo(n, packet) && DecodeUntil(n, packet)) return true;
    int start = packet;
    if (!intraOnly_) {
        const SeekPoint* sp = SeekPointFor(n, packet);
        start = sp ? sp->packet : 0;
    }
    return SeekTo(start) && DecodeUntil(n, packet);
}

bool FilmDecoder::Convert(const AVFrame* f) {
    if (f->width <= 0 || f->height <= 0) return false;
    if (!size_.isValid() || size_.isEmpty()) size_ = QSize(f->width, f->height);
    SwsContext* ctx = sws_getCachedContext(sws_, f->width, f->height, AVPixelFormat(f->format),
                                           size_.width(), size_.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR,
                                           nullptr, nullptr, nullptr);
    if (!ctx) return false;
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(f->format));
    const bool yuv = desc && !(desc->flags & AV_PIX_FMT_FLAG_RGB) && desc->nb_components >= 3;
    const int cs = ScalerColourspace(f->colorspace);
    const int range = (f->color_range == AVCOL_RANGE_JPEG || IsJpegRangeFormat(f->format)) ? 1 : 0;
    const QSize srcSize(f->width, f->height);
    if (yuv && (f->format != swsFormat_ || srcSize != swsSize_ || cs != swsColourspace_ || range != swsRange_))
        sws_setColorspaceDetails(ctx, sws_getCoefficients(cs), range, sws_getCoefficients(SWS_CS_DEFAULT), 1, 0,
                                 1 << 16, 1 << 16);
    swsFormat_ = f->format;
    swsSize_ = srcSize;
    swsColourspace_ = cs;
    swsRange_ = range;
    sws_ = ctx;
    // The display shares the picture it shows instead of copying it; the next
    // frame goes into the other of two buffers (never a copy of pixels that are
    // about to be overwritten, nor a new buffer for every frame).
    auto fits = [this](const QImage& img) {
        return img.size() == size_ && img.format() == QImage::Format_RGB32 && img.isDetached();
    };
    if (!fits(picture_)) {
        std::swap(picture_, spare_);
        if (!fits(picture_)) picture_ = QImage(size_, QImage::Format_RGB32);
    }
    if (picture_.isNull()) return false;
    uint8_t* dst[4] = {picture_.bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {int(picture_.bytesPerLine()), 0, 0, 0};
    sws_scale(ctx, f->data, f->linesize, 0, f->height, dst, dstStride);
    return true;
}

}  // namespace motra
