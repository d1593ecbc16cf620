#include "platform/filmdecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/filmrules.h"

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

// A rate of frames per second a film can mean.
bool SaneRate(AVRational r) {
    if (r.num <= 0 || r.den <= 0) return false;
    const double fps = av_q2d(r);
    return fps >= 0.1 && fps <= 1000;
}

// A stamp in frame slots, held within IndexPacket::kMaxStampSlot of zero.
int64_t SlotOfStamp(int64_t stamp, double slotsPerUnit) {
    constexpr double kBound = double(IndexPacket::kMaxStampSlot);
    const double slot = double(stamp) * slotsPerUnit;
    if (!(slot < kBound)) return IndexPacket::kMaxStampSlot;
    if (!(slot > -kBound)) return -IndexPacket::kMaxStampSlot;
    return std::llround(slot);
}

PictureType TypeOf(int pictType) {
    switch (pictType) {
    case AV_PICTURE_TYPE_I:
    case AV_PICTURE_TYPE_SI:
        return PictureType::Intra;
    case AV_PICTURE_TYPE_P:
    case AV_PICTURE_TYPE_SP:
    case AV_PICTURE_TYPE_S:
        return PictureType::Predicted;
    case AV_PICTURE_TYPE_B:
    case AV_PICTURE_TYPE_BI:
        return PictureType::Bidirectional;
    default:
        return PictureType::Unknown;
    }
}

// Whether an H.264 access unit holds an instantaneous refresh (NAL type 5), in
// start-code form or with length prefixes of 'lengthSize' bytes.
bool HoldsRefresh(const uint8_t* data, int size, int lengthSize) {
    if (lengthSize > 0) {
        for (int at = 0; at + lengthSize < size;) {
            int64_t len = 0;
            for (int i = 0; i < lengthSize; ++i) len = (len << 8) | data[at + i];
            at += lengthSize;
            if (len <= 0 || at + len > size) return false;
            if ((data[at] & 0x1F) == 5) return true;
            at += int(len);
        }
        return false;
    }
    for (int i = 0; i + 3 < size; ++i)
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            if ((data[i + 3] & 0x1F) == 5) return true;
            i += 2;
        }
    return false;
}

// The picture type an MPEG-4 (part 2) or MPEG-1/2 packet names in its first
// picture header; Unknown when it holds none (a damaged header). Read here
// rather than by the parser, which repeats the last type it read when a header
// is missing.
PictureType StartCodeType(AVCodecID id, const uint8_t* data, int size) {
    for (int i = 0; i + 5 < size; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1) continue;
        const uint8_t code = data[i + 3];
        if (id == AV_CODEC_ID_MPEG4 && code == 0xB6) {
            static constexpr PictureType kVop[4] = {PictureType::Intra, PictureType::Predicted,
                                                    PictureType::Bidirectional, PictureType::Predicted};
            return kVop[data[i + 4] >> 6];
        }
        if (id != AV_CODEC_ID_MPEG4 && code == 0x00) {
            switch ((data[i + 5] >> 3) & 7) {
            case 1:
                return PictureType::Intra;
            case 2:
                return PictureType::Predicted;
            case 3:
                return PictureType::Bidirectional;
            default:
                return PictureType::Unknown;
            }
        }
    }
    return PictureType::Unknown;
}

// Whether MPEG-4 data carries the user data of an encoder that packs a B-frame
// with the picture before it ("DivX503b1393p": the closing 'p'). Such films
// hold one picture header per packet no longer, so their order is learnt by
// decoding.
bool SaysPackedFrames(const uint8_t* data, int size) {
    static constexpr char kTag[] = "DivX";
    for (int i = 0; i + 4 <= size; ++i) {
        if (std::memcmp(data + i, kTag, 4) != 0) continue;
        int end = i + 4;
        while (end < size && data[end] != 0) ++end;
        if (data[end - 1] == 'p') return true;
        i = end;
    }
    return false;
}

// Where an AVI file keeps its index (idx1, after the frames), up to the end of
// its RIFF part. No frame lies there, but a demuxer that could not read the
// index (it claims more or fewer entries than it holds) reads on through it and
// takes its entries for frames. A size that cannot be (0, or beyond the file)
// reaches to the end of the file.
std::vector<std::pair<int64_t, int64_t>> AviIndexChunks(const std::string& path) {
    std::vector<std::pair<int64_t, int64_t>> chunks;
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const int64_t fileSize = in.tellg();
    char tag[4] = {};
    uint32_t size = 0;
    auto header = [&](int64_t at) {
        uint8_t b[8] = {};
        in.clear();
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(b), 8)) return false;
        std::memcpy(tag, b, 4);
        size = uint32_t(b[4]) | uint32_t(b[5]) << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24;
        return true;
    };
    auto endOf = [](int64_t at, uint32_t claimed, int64_t outer) {
        const int64_t end = at + 8 + int64_t(claimed);
        return claimed == 0 || end > outer ? outer : end;
    };
    // A part holds a few chunks (headers, frames, index) named in plain
    // letters; a walk that meets anything else has lost its way.
    auto named = [&tag] { return std::all_of(tag, tag + 4, [](char c) { return c >= ' ' && c <= '~'; }); };
    constexpr int kParts = 1024, kChunksPerPart = 64;
    int64_t riff = 0;
    for (int part = 0; part < kParts && riff + 12 <= fileSize && header(riff) && std::memcmp(tag, "RIFF", 4) == 0;
         ++part) {
        const int64_t riffEnd = endOf(riff, size, fileSize);
        int64_t at = riff + 12;
        for (int chunk = 0; chunk < kChunksPerPart && at + 8 <= riffEnd && header(at) && named(); ++chunk) {
            const int64_t end = endOf(at, size, riffEnd);
            if (std::memcmp(tag, "idx1", 4) == 0) chunks.push_back({at, riffEnd});
            at = end + (end & 1);
        }
        riff = riffEnd + (riffEnd & 1);
    }
    return chunks;
}

// The packet a decoded frame came from (the decoder hands on the number sent
// with it).
int64_t StampOf(const AVFrame* f) { return f->pts != AV_NOPTS_VALUE ? f->pts : f->best_effort_timestamp; }

bool HasOwnTypeReader(AVCodecID id) {
    return id == AV_CODEC_ID_MPEG4 || id == AV_CODEC_ID_MPEG1VIDEO || id == AV_CODEC_ID_MPEG2VIDEO;
}

}  // namespace

void FilmDecoder::FormatCloser::operator()(AVFormatContext* f) const { avformat_close_input(&f); }
void FilmDecoder::CodecFreer::operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
void FilmDecoder::PacketFreer::operator()(AVPacket* p) const { av_packet_free(&p); }
void FilmDecoder::FrameFreer::operator()(AVFrame* f) const { av_frame_free(&f); }
void FilmDecoder::ScalerFreer::operator()(SwsContext* s) const { sws_freeContext(s); }

int FilmDecoder::DecoderThreads() { return int(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

void FilmDecoder::UseDecoderThreads(AVCodecContext* decoder) {
    decoder->thread_count = DecoderThreads();
    decoder->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
}

FilmDecoder::FilmDecoder(OrderSource source) : orderSource_(source) { QuietLibraries(); }

FilmDecoder::~FilmDecoder() = default;

bool FilmDecoder::Fail(FilmError kind, int ffmpegCode) {
    failure_.kind = kind;
    failure_.detail = ffmpegCode < 0 ? FfmpegMessage(ffmpegCode) : std::string();
    // Nothing stays half open.
    sws_.reset();
    frame_.reset();
    pkt_.reset();
    dec_.reset();
    fmt_.reset();
    index_.Clear();
    located_.reset();
    buffers_.clear();
    current_ = -1;
    presentedPacket_ = -2;
    return false;
}

bool FilmDecoder::Open(const std::string& path) {
    failure_ = FilmFailure();
    std::error_code ec;
    const std::filesystem::path fsPath(path);
    if (!std::filesystem::exists(fsPath, ec)) return Fail(FilmError::FileNotFound);
    if (std::filesystem::is_directory(fsPath, ec)) return Fail(FilmError::IsFolder);
    const auto bytes = std::filesystem::file_size(fsPath, ec);
    if (!ec && bytes == 0) return Fail(FilmError::EmptyFile);

    AVFormatContext* opened = nullptr;
    int r = avformat_open_input(&opened, path.c_str(), nullptr, nullptr);
    if (r < 0 || !opened) return Fail(FilmError::NotAFilm, r);
    fmt_.reset(opened);

    for (unsigned i = 0; i < fmt_->nb_streams; ++i) {
        const AVStream* st = fmt_->streams[i];
        if (stream_ < 0 && st->codecpar->codec_type == AVMEDIA_TYPE_VIDEO &&
            !(st->disposition & AV_DISPOSITION_ATTACHED_PIC))
            stream_ = int(i);
    }
    if (stream_ < 0) return Fail(FilmError::NoVideoStream);
    for (unsigned i = 0; i < fmt_->nb_streams; ++i)
        if (int(i) != stream_) fmt_->streams[i]->discard = AVDISCARD_ALL;

    AVStream* st = fmt_->streams[stream_];
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec) return Fail(FilmError::UnsupportedCodec);
    const AVCodecDescriptor* desc = avcodec_descriptor_get(st->codecpar->codec_id);
    intraOnly_ = desc && (desc->props & AV_CODEC_PROP_INTRA_ONLY);
    const bool reorders = desc && (desc->props & AV_CODEC_PROP_REORDER);
    ordering_ = !reorders || intraOnly_ ? DisplayOrdering::Decode
                : st->codecpar->codec_id == AV_CODEC_ID_H264 ? DisplayOrdering::PictureOrder
                                                             : DisplayOrdering::References;
    trustKeys_ = ordering_ == DisplayOrdering::Decode;

    dec_.reset(avcodec_alloc_context3(codec));
    pkt_.reset(av_packet_alloc());
    frame_.reset(av_frame_alloc());
    if (!dec_ || !pkt_ || !frame_) return Fail(FilmError::OutOfMemory);
    r = avcodec_parameters_to_context(dec_.get(), st->codecpar);
    if (r < 0) return Fail(FilmError::UnsupportedCodec, r);
    // With frame threads a picture comes out a few packets after its own, but
    // only the pictures asked for are taken: a step to the next frame sends one
    // packet and takes one picture, while the threads decode the next ones.
    UseDecoderThreads(dec_.get());
    // A header may claim any size: beyond the limits (or below zero), the
    // pictures' own size decides, and the decoder refuses pictures larger than
    // we show.
    if (st->codecpar->width < 0 || st->codecpar->height < 0 || st->codecpar->width > kMaxSide ||
        st->codecpar->height > kMaxSide || (long long)st->codecpar->width * st->codecpar->height > kMaxPixels)
        dec_->width = dec_->height = dec_->coded_width = dec_->coded_height = 0;
    r = avcodec_open2(dec_.get(), codec, nullptr);
    if (r < 0) return Fail(FilmError::UnsupportedCodec, r);
    frameThreads_ = dec_->active_thread_type == FF_THREAD_FRAME;
    dec_->max_pixels = kMaxPixels;
    // After a seek to a recovery point of an open group, FFmpeg's H.264
    // decoder holds back pictures it cannot prove whole, also good ones that
    // follow the key picture; we never show the pictures before it anyway.
    if (st->codecpar->codec_id == AV_CODEC_ID_H264) dec_->flags2 |= AV_CODEC_FLAG2_SHOW_ALL;

    // The stream's own rate, else the rate its stamps count in (the header's
    // scale and rate); the fallback only when the film names none. Stamps that
    // count in units no usable rate belongs to say nothing about the frames'
    // times: such a film is numbered one position per packet.
    frameRate_ = kFallbackFrameRate;
    stampsCount_ = false;
    for (AVRational rate : {st->avg_frame_rate, st->r_frame_rate, av_inv_q(st->time_base)})
        if (SaneRate(rate)) {
            frameRate_ = av_q2d(rate);
            stampsCount_ = true;
            break;
        }

    if (!ReadIndex()) return false;
    if (ordering_ != DisplayOrdering::Decode) {
        bool typed = false;
        for (int i = 0; i < index_.Packets() && !typed; ++i) typed = index_.Packet(i).type != PictureType::Unknown;
        if ((!typed || packedFrames_ || orderSource_ == OrderSource::Decoding) && !LearnOrderByDecoding())
            return false;
    }
    if (!SlotsFit(index_.Build(ordering_, trustKeys_))) return false;
    if (index_.Length() == 0) return Fail(FilmError::NoFrames);
    broken_.assign(size_t(index_.Packets()), false);
    for (int i = 0; i < index_.Packets(); ++i) broken_[size_t(i)] = !index_.Packet(i).usable;

    // A tail that cannot be shown is no part of the film (a broken index may
    // add packets that hold no picture). Pictures standing alone cost one
    // decode each to try; a parser that could not read a packet tells it for
    // the others.
    int keep = index_.Packets();
    if (Intra()) {
        while (keep > 0 && (broken_[size_t(keep) - 1] || !ShowPicture(index_.PictureOfPacket(keep - 1)))) --keep;
    } else if (ordering_ != DisplayOrdering::Decode) {
        while (keep > 0 && (broken_[size_t(keep) - 1] || index_.Packet(keep - 1).type == PictureType::Unknown))
            --keep;
    }
    if (keep < index_.Packets()) {
        if (!SlotsFit(index_.DropTail(index_.Packets() - keep, ordering_, trustKeys_))) return false;
        broken_.resize(size_t(index_.Packets()));
        streamValid_ = false;
    }
    if (index_.Length() == 0) return Fail(tooLarge_ ? FilmError::PictureTooLarge : FilmError::NoReadableFrame);

    // The film opens when any of its pictures decodes (that picture also gives
    // the size).
    bool any = shownPacket_ >= 0;
    if (!any) {
        std::vector<int> tries;
        if (Intra()) {
            for (int d = 0; d < index_.Pictures(); ++d) tries.push_back(d);
        } else {
            tries.push_back(0);
            for (const FilmIndex::SeekPoint& sp : index_.SeekPoints()) tries.push_back(sp.picture);
        }
        for (int d : tries)
            if (d < index_.Pictures() && !broken_[size_t(index_.PacketOfPicture(d))] && ShowPicture(d)) {
                any = true;
                break;
            }
    }
    if (!any) return Fail(tooLarge_ ? FilmError::PictureTooLarge : FilmError::NoReadableFrame);
    Show(0);
    return true;
}

bool FilmDecoder::SlotsFit(SlotCount count) {
    switch (count) {
        case SlotCount::Fits: return true;
        case SlotCount::FarBeyondPackets: return Fail(FilmError::BrokenTimeStamps);
        case SlotCount::BeyondPositionBar: return Fail(FilmError::TooLong);
    }
    return Fail(FilmError::BrokenTimeStamps);
}

bool FilmDecoder::ReadIndex() {
    AVStream* st = fmt_->streams[stream_];
    const AVCodecID id = st->codecpar->codec_id;
    // The parser reads each packet's picture header: its type and, for H.264,
    // its picture order count. It needs the stream's set-up, not a decoder.
    AVCodecParserContext* parser =
        ordering_ != DisplayOrdering::Decode && !HasOwnTypeReader(id) ? av_parser_init(id) : nullptr;
    std::unique_ptr<AVCodecContext, CodecFreer> parseCtx;
    if (parser) {
        parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
        parseCtx.reset(avcodec_alloc_context3(nullptr));
        if (!parseCtx || avcodec_parameters_to_context(parseCtx.get(), st->codecpar) < 0) {
            av_parser_close(parser);
            return Fail(FilmError::OutOfMemory);
        }
    }
    int lengthSize = 0;
    if (id == AV_CODEC_ID_H264 && st->codecpar->extradata_size > 4 && st->codecpar->extradata[0] == 1)
        lengthSize = (st->codecpar->extradata[4] & 3) + 1;
    const double slotsPerUnit = av_q2d(st->time_base) * frameRate_;
    if (id == AV_CODEC_ID_MPEG4 && SaysPackedFrames(st->codecpar->extradata, st->codecpar->extradata_size))
        packedFrames_ = true;

    const std::vector<std::pair<int64_t, int64_t>> indexChunks =
        std::strcmp(fmt_->iformat->name, "avi") == 0 ? AviIndexChunks(fmt_->url) : decltype(indexChunks)();
    auto insideIndex = [&indexChunks](int64_t pos) {
        return pos >= 0 && std::any_of(indexChunks.begin(), indexChunks.end(),
                                       [pos](const auto& chunk) { return pos >= chunk.first && pos < chunk.second; });
    };

    int r = 0;
    while ((r = av_read_frame(fmt_.get(), pkt_.get())) >= 0) {
        AVPacket* p = pkt_.get();
        if (p->stream_index == stream_ && insideIndex(p->pos)) {
            // No frame of the film (the index read as frames): decoding passes over it.
            posToPacket_.emplace(p->pos, -1);
        } else if (p->stream_index == stream_) {
            const int idx = index_.Packets();
            // Every packet takes a position of its own: a film of more packets
            // than the position bar shows is refused before it takes more.
            if (idx >= core::kMaxFilmLength) {
                av_packet_unref(p);
                av_parser_close(parser);
                return Fail(FilmError::TooLong);
            }
            IndexPacket e;
            const int64_t stamp = p->dts != AV_NOPTS_VALUE ? p->dts : p->pts;
            if (stamp != AV_NOPTS_VALUE && stampsCount_) e.slot = SlotOfStamp(stamp, slotsPerUnit);
            e.key = intraOnly_ || (p->flags & AV_PKT_FLAG_KEY) != 0;
            e.usable = p->size > 0 && !(p->flags & AV_PKT_FLAG_CORRUPT);
            e.parserKey = intraOnly_;
            size_t paletteSize = 0;
            const uint8_t* palette = av_packet_get_side_data(p, AV_PKT_DATA_PALETTE, &paletteSize);
            if (palette && paletteSize > 0) palettes_[idx].assign(palette, palette + paletteSize);
            if (e.usable && HasOwnTypeReader(id) && ordering_ != DisplayOrdering::Decode) {
                e.type = StartCodeType(id, p->data, p->size);
                if (id == AV_CODEC_ID_MPEG4 && idx < 4 && SaysPackedFrames(p->data, std::min(p->size, 4096)))
                    packedFrames_ = true;
                e.parserKey = e.type == PictureType::Intra;
            } else if (parser && e.usable) {
                uint8_t* out = nullptr;
                int outSize = 0;
                parser->pict_type = AV_PICTURE_TYPE_NONE;
                parser->key_frame = -1;
                parser->output_picture_number = INT_MIN;
                av_parser_parse2(parser, parseCtx.get(), &out, &outSize, p->data, p->size, p->pts, p->dts, p->pos);
                e.type = TypeOf(parser->pict_type);
                if (id == AV_CODEC_ID_H264 && parser->output_picture_number == INT_MIN) e.type = PictureType::Unknown;
                if (id == AV_CODEC_ID_H264) {
                    e.hasPictureOrder = e.type != PictureType::Unknown && parser->output_picture_number != INT_MIN;
                    e.pictureOrder = parser->output_picture_number;
                    e.refresh = HoldsRefresh(p->data, p->size, lengthSize);
                    e.parserKey = parser->key_frame == 1;
                } else {
                    e.parserKey = e.type == PictureType::Intra;
                }
            }
            if (p->pos >= 0) posToPacket_.emplace(p->pos, idx);
            seekStamp_.push_back(stamp != AV_NOPTS_VALUE ? stamp : 0);
            index_.Add(e);
        }
        av_packet_unref(p);
    }
    av_parser_close(parser);
    if (r != AVERROR_EOF && index_.Packets() == 0) return Fail(FilmError::NotAFilm, r);
    return true;
}

bool FilmDecoder::LearnOrderByDecoding() {
    // A second decoder sees every packet once, stamped with its decode number;
    // the order the stamps come back in is the display order. Only the order
    // and the key pictures matter, not the pictures: it may skip what it can,
    // and use every core.
    const AVCodec* codec = dec_->codec;
    std::unique_ptr<AVCodecContext, CodecFreer> order(avcodec_alloc_context3(codec));
    if (!order) return Fail(FilmError::OutOfMemory);
    int r = avcodec_parameters_to_context(order.get(), fmt_->streams[stream_]->codecpar);
    if (r < 0) return Fail(FilmError::UnsupportedCodec, r);
    order->thread_count = DecoderThreads();
    order->thread_type = FF_THREAD_FRAME;
    order->skip_loop_filter = AVDISCARD_ALL;
    order->skip_idct = AVDISCARD_ALL;
    order->width = dec_->width;
    order->height = dec_->height;
    order->coded_width = dec_->coded_width;
    order->coded_height = dec_->coded_height;
    r = avcodec_open2(order.get(), codec, nullptr);
    if (r < 0) return Fail(FilmError::UnsupportedCodec, r);
    r = av_seek_frame(fmt_.get(), stream_, seekStamp_.empty() ? 0 : seekStamp_[0], AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY);
    if (r < 0) return Fail(FilmError::NotAFilm, r);

    const int n = index_.Packets();
    std::vector<int> rank(size_t(n), -1);
    std::vector<bool> keyPicture(size_t(n), false);
    int shown = 0;
    AVFrame* f = frame_.get();
    auto receive = [&] {
        while (avcodec_receive_frame(order.get(), f) == 0) {
            const int64_t stamp = f->pts != AV_NOPTS_VALUE ? f->pts : f->best_effort_timestamp;
            if (stamp >= 0 && stamp < n && rank[size_t(stamp)] < 0) {
                rank[size_t(stamp)] = shown++;
                keyPicture[size_t(stamp)] = f->key_frame || f->pict_type == AV_PICTURE_TYPE_I;
            }
            av_frame_unref(f);
        }
    };
    expectedNext_ = 0;
    while (ReadVideoPacket()) {
        const int idx = IdentifyPacket();
        if (idx >= 0 && index_.Packet(idx).usable) {
            pkt_->pts = idx;
            pkt_->dts = AV_NOPTS_VALUE;
            avcodec_send_packet(order.get(), pkt_.get());
        }
        av_packet_unref(pkt_.get());
        receive();
    }
    avcodec_send_packet(order.get(), nullptr);
    receive();
    // Pictures that never came follow the one decoded before them.
    for (int i = 0; i < n; ++i) {
        IndexPacket& p = index_.MutablePacket(i);
        p.hasPictureOrder = rank[size_t(i)] >= 0;
        p.pictureOrder = rank[size_t(i)];
        p.refresh = false;
        // A key frame is a place to start decoding only when the container
        // says so and the decoder agrees (some recorders mark every packet).
        p.parserKey = keyPicture[size_t(i)];
    }
    ordering_ = DisplayOrdering::PictureOrder;
    trustKeys_ = false;
    streamValid_ = false;
    return true;
}

bool FilmDecoder::ReadVideoPacket() {
    for (;;) {
        if (av_read_frame(fmt_.get(), pkt_.get()) < 0) return false;
        if (pkt_->stream_index == stream_) return true;
        av_packet_unref(pkt_.get());
    }
}

int FilmDecoder::IdentifyPacket() {
    int idx = expectedNext_;
    if (pkt_->pos >= 0) {
        auto it = posToPacket_.find(pkt_->pos);
        if (it != posToPacket_.end()) idx = it->second;
    }
    if (idx < 0 || idx >= index_.Packets()) return -1;
    expectedNext_ = idx + 1;
    return idx;
}

bool FilmDecoder::CanContinueTo(int picture, int packet) const {
    if (!streamValid_ || shownPacket_ < 0) return false;
    if (Intra()) {
        if (packet <= shownPacket_) return false;
        // With frame threads the packets sent after the shown one are being
        // decoded: each of them comes out before a later one. Only the next
        // one is worth waiting for.
        if (frameThreads_ && lastSent_ > shownPacket_) return packet == NextUsablePacket(shownPacket_);
        // Reading a few packets without decoding them costs less than a seek.
        return packet - shownPacket_ <= 24;
    }
    if (picture <= shownPicture_) return false;
    // Pictures come out in display order: any later one is still to come. A
    // seek pays only when its key picture lies ahead of what was read.
    const FilmIndex::SeekPoint* sp = index_.SeekPointFor(picture, packet);
    if (!sp || sp->picture <= shownPicture_) return true;
    // With frame threads far more was sent than was decoded one by one: going
    // on decodes every picture up to the wanted one, a seek only those from
    // its key picture, so going on pays only when the key picture is about
    // to come out.
    if (frameThreads_) return sp->picture - shownPicture_ <= dec_->has_b_frames + 1;
    return sp->packet <= lastSent_;
}

int FilmDecoder::NextUsablePacket(int packet) const {
    for (int p = packet + 1; p < index_.Packets(); ++p)
        if (index_.Packet(p).usable) return p;
    return -1;
}

bool FilmDecoder::SeekTo(int packet) {
    avcodec_flush_buffers(dec_.get());
    drained_ = false;
    streamValid_ = false;
    paletteSent_ = -1;
    lastSent_ = -1;
    if (index_.Packets() == 0) return false;
    if (av_seek_frame(fmt_.get(), stream_, seekStamp_[size_t(packet)], AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0 &&
        av_seek_frame(fmt_.get(), stream_, seekStamp_[0], AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0)
        return false;
    checkLanding_ = true;
    seekTarget_ = packet;
    sendFrom_ = packet;
    expectedNext_ = packet;
    streamValid_ = true;
    return true;
}

bool FilmDecoder::SendPacket(int idx) {
    AVPacket* p = pkt_.get();
    // An 8-bit film's palette came with the packet it first applies to, once:
    // the decoder gets the one in force with the first packet after every seek,
    // and each change.
    auto it = palettes_.upper_bound(idx);
    if (it != palettes_.begin()) {
        --it;
        if (it->first != paletteSent_) {
            size_t have = 0;
            if (!av_packet_get_side_data(p, AV_PKT_DATA_PALETTE, &have)) {
                uint8_t* side = av_packet_new_side_data(p, AV_PKT_DATA_PALETTE, it->second.size());
                if (side) std::memcpy(side, it->second.data(), it->second.size());
            }
            paletteSent_ = it->first;
        }
    }
    p->pts = idx;
    p->dts = AV_NOPTS_VALUE;
    lastSent_ = idx;
    const int r = avcodec_send_packet(dec_.get(), p);
    av_packet_unref(p);
    if (r < 0 && r != AVERROR(EAGAIN)) {
        // A packet the decoder refuses never brings its picture. With frame
        // threads the refusal is told a few packets later and names none: the
        // picture that does not come out is found missing where it was awaited.
        if (!frameThreads_) broken_[size_t(idx)] = true;
        return false;
    }
    return true;
}

bool FilmDecoder::DecodeUntil(int picture, int packet) {
    if (Intra()) sendFrom_ = packet;
    for (;;) {
        int r = avcodec_receive_frame(dec_.get(), frame_.get());
        if (r == 0) {
            decoded_.fetch_add(1, std::memory_order_relaxed);
            AVFrame* f = frame_.get();
            const int64_t stamp = StampOf(f);
            if (stamp == packet) {
                if (!FrameFits(f)) {
                    av_frame_unref(f);
                    streamValid_ = false;
                    return false;
                }
                if (!located_) located_.reset(av_frame_alloc());
                if (!located_) {
                    av_frame_unref(f);
                    streamValid_ = false;
                    return false;
                }
                av_frame_unref(located_.get());
                av_frame_move_ref(located_.get(), f);
                shownPacket_ = packet;
                shownPicture_ = picture;
                return true;
            }
            av_frame_unref(f);
            if (stamp >= 0 && stamp < index_.Packets() && index_.PictureOfPacket(int(stamp)) > picture) {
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
            avcodec_send_packet(dec_.get(), nullptr);
            drained_ = true;
            continue;
        }
        const int idx = IdentifyPacket();
        if (checkLanding_) {
            checkLanding_ = false;
            if (idx > seekTarget_) {
                // The demuxer landed past the key frame: start from the film's
                // beginning instead.
                av_packet_unref(pkt_.get());
                if (av_seek_frame(fmt_.get(), stream_, seekStamp_[0], AVSEEK_FLAG_BACKWARD | AVSEEK_FLAG_ANY) < 0) {
                    streamValid_ = false;
                    return false;
                }
                expectedNext_ = 0;
                continue;
            }
        }
        if (idx < 0 || idx < sendFrom_ || !index_.Packet(idx).usable) {
            av_packet_unref(pkt_.get());
            continue;
        }
        SendPacket(idx);
    }
}

bool FilmDecoder::ShowPicture(int picture) {
    if (picture < 0 || picture >= index_.Pictures()) return false;
    const int packet = index_.PacketOfPicture(picture);
    if (packet == shownPacket_) return true;
    if (CanContinueTo(picture, packet) && DecodeUntil(picture, packet)) return true;
    int start = packet;
    if (!Intra()) {
        const FilmIndex::SeekPoint* sp = index_.SeekPointFor(picture, packet);
        start = sp ? sp->packet : 0;
    }
    if (SeekTo(start) && DecodeUntil(picture, packet)) return true;
    broken_[size_t(packet)] = true;
    streamValid_ = false;
    return false;
}

bool FilmDecoder::Show(int n) {
    if (!Locate(n)) return false;
    PresentLocated();
    return true;
}

bool FilmDecoder::Locate(int n) {
    if (!fmt_ || n < 0 || n >= Length()) return false;
    // A picture that does not decode gives way to the last good one before it.
    int d = index_.PictureAtSlot(n);
    for (; d >= 0; --d) {
        const int packet = index_.PacketOfPicture(d);
        if (!broken_[size_t(packet)] && ShowPicture(d)) break;
    }
    if (d < 0) LocateGrey();
    shownSlot_ = n;
    return true;
}

FilmDecoder::FrameRef FilmDecoder::LocatedFrame() const {
    if (shownPacket_ < 0 || !located_) return nullptr;
    return FrameRef(av_frame_clone(located_.get()));
}

void FilmDecoder::PresentLocated() {
    for (;;) {
        if (!Present(shownPacket_ >= 0 ? located_.get() : nullptr).isNull() || shownPacket_ < 0) return;
        // A picture that cannot be made counts as one that does not decode.
        broken_[size_t(shownPacket_)] = true;
        streamValid_ = false;
        Locate(shownSlot_);
    }
}

QImage FilmDecoder::Present(const AVFrame* frame) {
    if (!size_.isValid() || size_.isEmpty()) return QImage();
    // The same frame again (a dropped frame's slot, the end of the film) is the
    // picture already made: its buffer is never written while it is current.
    const int packet = frame ? int(StampOf(frame)) : -1;
    if (packet == presentedPacket_ && current_ >= 0) return buffers_[size_t(current_)];
    if (frame ? !Convert(frame) : !FreeBuffer()) return QImage();
    if (!frame) buffers_[size_t(current_)].fill(QColor(128, 128, 128));
    presentedPacket_ = packet;
    return buffers_[size_t(current_)];
}

const QImage& FilmDecoder::Picture() const {
    static const QImage kNone;
    return current_ >= 0 ? buffers_[size_t(current_)] : kNone;
}

QImage* FilmDecoder::FreeBuffer() {
    int chosen = -1;
    for (size_t i = 0; i < buffers_.size() && chosen < 0; ++i) {
        const QImage& b = buffers_[i];
        if (int(i) != current_ && b.size() == size_ && b.format() == QImage::Format_RGB32 && b.isDetached())
            chosen = int(i);
    }
    if (chosen >= 0) {
        // The last holder may have let go of it in another thread: its reads of
        // the pixels come before our writes.
        std::atomic_thread_fence(std::memory_order_acquire);
    } else if (buffers_.size() < kBuffers) {
        buffers_.emplace_back();
        chosen = int(buffers_.size()) - 1;
    } else {
        // Every buffer is held elsewhere: a new one takes the place of one of
        // them, whose holders keep theirs.
        chosen = current_ == 0 ? 1 : 0;
    }
    QImage& b = buffers_[size_t(chosen)];
    if (b.size() != size_ || b.format() != QImage::Format_RGB32 || !b.isDetached())
        b = QImage(size_, QImage::Format_RGB32);
    if (b.isNull()) return nullptr;
    current_ = chosen;
    return &b;
}

void FilmDecoder::LocateGrey() {
    shownPacket_ = shownPicture_ = -1;
    if (located_) av_frame_unref(located_.get());
}

bool FilmDecoder::FrameFits(const AVFrame* f) {
    if (f->width <= 0 || f->height <= 0) return false;
    // The frame's own size, checked before any picture is made for it.
    if (f->width > kMaxSide || f->height > kMaxSide || (long long)f->width * f->height > kMaxPixels) {
        tooLarge_ = true;
        return false;
    }
    if (!sws_isSupportedInput(AVPixelFormat(f->format))) return false;
    if (!size_.isValid() || size_.isEmpty()) size_ = QSize(f->width, f->height);
    return true;
}

bool FilmDecoder::Convert(const AVFrame* f) {
    SwsContext* ctx = sws_getCachedContext(sws_.release(), f->width, f->height, AVPixelFormat(f->format), size_.width(),
                                           size_.height(), AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr);
    sws_.reset(ctx);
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
    // The display shares the picture it shows instead of copying it.
    QImage* picture = FreeBuffer();
    if (!picture) return false;
    uint8_t* dst[4] = {picture->bits(), nullptr, nullptr, nullptr};
    int dstStride[4] = {int(picture->bytesPerLine()), 0, 0, 0};
    sws_scale(ctx, f->data, f->linesize, 0, f->height, dst, dstStride);
    return true;
}

}  // namespace motra
