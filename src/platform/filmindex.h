#pragma once
// Where every frame of a film comes from: the packets in the order they are
// decoded, the order their pictures are shown in, the film's frame slots, and the
// places a decode may start. Built from what the container and the codec's
// parser tell about each packet, without decoding a picture.
//
// The film's time is counted in frame slots (slot = time x frame rate), so that
// time = position / frame rate holds: a slot without a picture of its own (a
// frame the recorder dropped, a picture that cannot be decoded) shows the picture
// before it; a slot before the first picture shows none (grey).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace motra {

enum class PictureType { Unknown, Intra, Predicted, Bidirectional };

struct IndexPacket {
    static constexpr int64_t kNoSlot = INT64_MIN;
    // Stamps further from zero are taken as this far (far beyond any film).
    static constexpr int64_t kMaxStampSlot = int64_t(1) << 60;
    int64_t slot = kNoSlot;      // the packet's time stamp in frame slots
    bool key = false;            // the container calls it a key frame
    bool usable = true;          // holds data read whole
    PictureType type = PictureType::Unknown;
    // Orders of pictures a parser could read: a picture order count, and where
    // a coded video sequence starts over (an instantaneous refresh).
    bool hasPictureOrder = false;
    int pictureOrder = 0;
    bool refresh = false;
    bool parserKey = false;      // the parser agrees the picture stands alone
};

// How the shown order follows from the packets.
enum class DisplayOrdering {
    Decode,        // pictures are shown in the order they are decoded
    References,    // I/P pictures wait for the next one, B-pictures are shown at once
    PictureOrder,  // sorted by picture order count between refreshes
};

// Whether the slots the stamps name can be shown: a film has at most
// core::kMaxPositionsPerFrame slots for each of its packets (more and its stamps
// lie), and at most core::kMaxFilmLength (what the position bar shows).
enum class SlotCount { Fits, FarBeyondPackets, BeyondPositionBar };

class FilmIndex {
public:
    struct SeekPoint {
        int picture;  // display index of the key picture
        int packet;   // its packet
    };

    void Clear();
    // Packets in decode order.
    void Add(const IndexPacket& p) { packets_.push_back(p); }
    // Builds display order, slots and seek points. With 'trustContainerKeys'
    // (codecs whose parser says nothing about keys) the container's key flag
    // alone makes a seek point. Slots that do not fit are not made: the film
    // then has Length() 0.
    SlotCount Build(DisplayOrdering ordering, bool trustContainerKeys);
    // Forgets the last packets of the film in decode order (a tail that cannot
    // be shown) and builds again.
    SlotCount DropTail(int packets, DisplayOrdering ordering, bool trustContainerKeys);

    int Packets() const { return int(packets_.size()); }
    const IndexPacket& Packet(int i) const { return packets_[size_t(i)]; }
    // For what is learnt of a packet after it was added (call Build again).
    IndexPacket& MutablePacket(int i) { return packets_[size_t(i)]; }
    // Pictures in display order.
    int Pictures() const { return int(order_.size()); }
    int PacketOfPicture(int picture) const { return order_[size_t(picture)]; }
    int PictureOfPacket(int packet) const { return pictureOf_[size_t(packet)]; }
    // Frame slots: Length() of them, each showing PictureAtSlot() (-1: none yet).
    int Length() const { return int(slotPicture_.size()); }
    int PictureAtSlot(int slot) const { return slotPicture_[size_t(slot)]; }
    // The first slot a picture is shown at; Length() for one after the film's end.
    int SlotOfPicture(int picture) const { return pictureSlot_[size_t(picture)]; }

    // The latest seek point whose picture is shown at or before 'picture' and
    // whose packet comes no later than 'packet': decoding from there reaches the
    // picture without anything decoded before. nullptr: decode from the start.
    const SeekPoint* SeekPointFor(int picture, int packet) const;
    const std::vector<SeekPoint>& SeekPoints() const { return seekPoints_; }

private:
    std::vector<int> DisplayOrder(DisplayOrdering ordering) const;

    std::vector<IndexPacket> packets_;
    std::vector<int> order_;        // display index -> packet
    std::vector<int> pictureOf_;    // packet -> display index, -1 when not shown
    std::vector<int> slotPicture_;  // slot -> display index, -1 before the first
    std::vector<int> pictureSlot_;  // display index -> slot
    std::vector<SeekPoint> seekPoints_;
};

}  // namespace motra
