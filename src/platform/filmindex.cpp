#include "platform/filmindex.h"

#include <algorithm>
#include <numeric>

#include "core/filmrules.h"

namespace motra {

void FilmIndex::Clear() {
    packets_.clear();
    order_.clear();
    pictureOf_.clear();
    slotPicture_.clear();
    pictureSlot_.clear();
    seekPoints_.clear();
}

std::vector<int> FilmIndex::DisplayOrder(DisplayOrdering ordering) const {
    const int n = Packets();
    std::vector<int> order;
    order.reserve(size_t(n));
    if (ordering == DisplayOrdering::Decode) {
        for (int i = 0; i < n; ++i) order.push_back(i);
        return order;
    }
    if (ordering == DisplayOrdering::References) {
        // A picture whose type could not be read (a damaged header) is taken
        // for a B-picture while the run of B-pictures before it is shorter than
        // the longest run in the film, else for a reference.
        int longestRun = 0, run = 0;
        for (const IndexPacket& p : packets_) {
            // A run broken by an unreadable picture does not count.
            run = p.type == PictureType::Bidirectional ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
        int pending = -1;
        run = 0;
        for (int i = 0; i < n; ++i) {
            PictureType t = packets_[size_t(i)].type;
            if (t == PictureType::Unknown) t = run < longestRun ? PictureType::Bidirectional : PictureType::Predicted;
            if (t == PictureType::Bidirectional) {
                ++run;
                order.push_back(i);
            } else {
                run = 0;
                if (pending >= 0) order.push_back(pending);
                pending = i;
            }
        }
        if (pending >= 0) order.push_back(pending);
        return order;
    }
    // Picture order counts start over at every refresh; all pictures before a
    // refresh are shown before it. A picture without a count follows the one
    // decoded before it.
    std::vector<int> counts(static_cast<size_t>(n), 0);
    int last = 0;
    for (int i = 0; i < n; ++i) {
        const IndexPacket& p = packets_[size_t(i)];
        if (p.hasPictureOrder) last = p.pictureOrder;
        counts[size_t(i)] = last;
    }
    int begin = 0;
    while (begin < n) {
        int end = begin + 1;
        while (end < n && !packets_[size_t(end)].refresh) ++end;
        std::vector<int> part(static_cast<size_t>(end - begin));
        std::iota(part.begin(), part.end(), begin);
        std::stable_sort(part.begin(), part.end(),
                         [&](int a, int b) { return counts[size_t(a)] < counts[size_t(b)]; });
        order.insert(order.end(), part.begin(), part.end());
        begin = end;
    }
    return order;
}

SlotCount FilmIndex::Build(DisplayOrdering ordering, bool trustContainerKeys) {
    order_ = DisplayOrder(ordering);
    const int n = Packets();
    pictureOf_.assign(size_t(n), -1);
    for (int d = 0; d < int(order_.size()); ++d) pictureOf_[size_t(order_[size_t(d)])] = d;

    // The packets' stamps, rising in decode order (a missing or repeated stamp
    // takes the next slot), counted from the film's start. A stamp is at most
    // kMaxStampSlot away from zero, so none of this overflows.
    std::vector<int64_t> stamps(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        int64_t s = packets_[size_t(i)].slot;
        if (s != IndexPacket::kNoSlot) s = std::clamp(s, -IndexPacket::kMaxStampSlot, IndexPacket::kMaxStampSlot);
        if (i > 0 && (s == IndexPacket::kNoSlot || s <= stamps[size_t(i) - 1])) s = stamps[size_t(i) - 1] + 1;
        if (i == 0 && s == IndexPacket::kNoSlot) s = 0;
        stamps[size_t(i)] = s;
    }
    const int64_t origin = n > 0 ? std::min<int64_t>(0, stamps[0]) : 0;

    // The film ends with the last picture that holds data; a tail of broken
    // packets (a film cut off) is no part of it. The k-th picture shown takes
    // the k-th time: decode-order stamps (as AVI films with B-frames carry) and
    // display-order stamps give the same slots, and the gaps of dropped frames
    // stay where they are.
    int64_t lastSlot = -1;
    for (int d = 0; d < int(order_.size()); ++d)
        if (packets_[size_t(order_[size_t(d)])].usable) lastSlot = std::max(lastSlot, stamps[size_t(d)] - origin);
    const int64_t slots = lastSlot + 1;
    const SlotCount fit = slots > int64_t(core::kMaxPositionsPerFrame) * std::max(n, 1) ? SlotCount::FarBeyondPackets
                          : slots > core::kMaxFilmLength                                ? SlotCount::BeyondPositionBar
                                                                                        : SlotCount::Fits;
    pictureSlot_.assign(order_.size(), 0);
    slotPicture_.clear();
    if (fit != SlotCount::Fits) {
        seekPoints_.clear();
        return fit;
    }
    for (int d = 0; d < int(order_.size()); ++d)
        pictureSlot_[size_t(d)] = int(std::min(stamps[size_t(d)] - origin, slots));
    slotPicture_.assign(size_t(slots), -1);
    for (int d = 0, s = 0; s < int(slots); ++s) {
        while (d < int(order_.size()) && pictureSlot_[size_t(d)] <= s) ++d;
        slotPicture_[size_t(s)] = d - 1;
    }

    seekPoints_.clear();
    for (int i = 0; i < n; ++i) {
        const IndexPacket& p = packets_[size_t(i)];
        if (p.usable && p.key && (trustContainerKeys || p.parserKey) && pictureOf_[size_t(i)] >= 0)
            seekPoints_.push_back({pictureOf_[size_t(i)], i});
    }
    std::sort(seekPoints_.begin(), seekPoints_.end(),
              [](const SeekPoint& a, const SeekPoint& b) { return a.picture < b.picture; });
    return fit;
}

SlotCount FilmIndex::DropTail(int packets, DisplayOrdering ordering, bool trustContainerKeys) {
    packets_.resize(size_t(std::max(0, Packets() - std::max(0, packets))));
    return Build(ordering, trustContainerKeys);
}

const FilmIndex::SeekPoint* FilmIndex::SeekPointFor(int picture, int packet) const {
    auto it = std::upper_bound(seekPoints_.begin(), seekPoints_.end(), picture,
                               [](int v, const SeekPoint& s) { return v < s.picture; });
    while (it != seekPoints_.begin()) {
        --it;
        if (it->packet <= packet) return &*it;
    }
    return nullptr;
}

}  // namespace motra
