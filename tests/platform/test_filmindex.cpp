// The film index on its own: display order, frame slots and seek points from
// what the container and the parser say about each packet, with no decoding.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/filmrules.h"
#include "platform/filmindex.h"

using motra::DisplayOrdering;
using motra::FilmIndex;
using motra::IndexPacket;
using motra::PictureType;

namespace {

// One packet written as a short word: its type letter (I, P, B, or ? when the
// parser could not read it; x: broken data), then optional fields.
struct P {
    char type;
    int64_t slot;
    int poc = -1;        // picture order count, -1 none
    bool refresh = false;
    bool key = false;
};

IndexPacket Make(const P& p) {
    IndexPacket e;
    e.slot = p.slot;
    e.usable = p.type != 'x';
    e.type = p.type == 'I'   ? PictureType::Intra
             : p.type == 'P' ? PictureType::Predicted
             : p.type == 'B' ? PictureType::Bidirectional
                             : PictureType::Unknown;
    e.key = p.key || p.type == 'I';
    e.parserKey = p.type == 'I';
    e.hasPictureOrder = p.poc >= 0;
    e.pictureOrder = p.poc;
    e.refresh = p.refresh;
    return e;
}

struct IndexCase {
    const char* name;
    DisplayOrdering ordering;
    bool trustKeys;
    std::vector<P> packets;
    std::vector<int> displayOrder;  // packets, in the order shown
    std::vector<int> slots;         // picture shown at each slot (display index, -1 none)
    std::vector<int> seekPictures;  // display indexes of the seek points
};

void PrintTo(const IndexCase& c, std::ostream* os) { *os << c.name; }

const IndexCase kCases[] = {
    {"intra_in_order", DisplayOrdering::Decode, true,
     {{'I', 0}, {'I', 1}, {'I', 2}},
     {0, 1, 2}, {0, 1, 2}, {0, 1, 2}},
    // A recorder's dropped frames leave gaps in the stamps: each gap shows the
    // picture before it.
    {"dropped_frames_keep_their_slots", DisplayOrdering::Decode, true,
     {{'I', 0}, {'I', 1}, {'I', 4}, {'I', 5}, {'I', 7}},
     {0, 1, 2, 3, 4}, {0, 1, 1, 1, 2, 3, 3, 4}, {0, 1, 2, 3, 4}},
    // Dropped at the very start: nothing to show there yet.
    {"dropped_before_the_first_picture", DisplayOrdering::Decode, true,
     {{'I', 2}, {'I', 3}},
     {0, 1}, {-1, -1, 0, 1}, {0, 1}},
    // A broken packet in the middle keeps its slot; a broken tail is no part of
    // the film (a cut-off copy, or an index that counts more than is there).
    {"broken_middle_kept_broken_tail_dropped", DisplayOrdering::Decode, true,
     {{'I', 0}, {'x', 1}, {'I', 2}, {'x', 3}, {'x', 4}},
     {0, 1, 2, 3, 4}, {0, 1, 2}, {0, 2}},
    // MPEG-4 with two B-frames, stamps in decode order as AVI films carry them.
    {"b_frames_by_picture_type", DisplayOrdering::References, false,
     {{'I', 0}, {'P', 1}, {'B', 2}, {'B', 3}, {'P', 4}, {'B', 5}, {'B', 6}, {'I', 7}, {'B', 8}, {'B', 9}},
     {0, 2, 3, 1, 5, 6, 4, 8, 9, 7}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 9}},
    // A picture whose header is damaged is placed by the run of B-frames.
    {"unreadable_types_placed_by_the_run", DisplayOrdering::References, false,
     {{'I', 0}, {'P', 1}, {'?', 2}, {'B', 3}, {'?', 4}, {'B', 5}, {'B', 6}},
     {0, 2, 3, 1, 5, 6, 4}, {0, 1, 2, 3, 4, 5, 6}, {0}},
    // Without B-frames an unreadable picture is a reference: the order holds.
    {"unreadable_type_without_b_frames", DisplayOrdering::References, false,
     {{'I', 0}, {'P', 1}, {'?', 2}, {'P', 3}},
     {0, 1, 2, 3}, {0, 1, 2, 3}, {0}},
    // H.264: picture order counts, starting over at each refresh.
    {"h264_closed_groups", DisplayOrdering::PictureOrder, false,
     {{'I', 0, 0, true}, {'P', 1, 6}, {'B', 2, 2}, {'B', 3, 4}, {'I', 4, 0, true}, {'P', 5, 4}, {'B', 6, 2}},
     {0, 2, 3, 1, 4, 6, 5}, {0, 1, 2, 3, 4, 5, 6}, {0, 4}},
    // An open group: the key picture is no refresh and its leading B-frames
    // are shown before it, though decoded after.
    {"h264_open_group", DisplayOrdering::PictureOrder, false,
     {{'I', 0, 0, true}, {'P', 1, 6}, {'B', 2, 2}, {'B', 3, 4}, {'I', 4, 12}, {'B', 5, 8}, {'B', 6, 10}},
     {0, 2, 3, 1, 5, 6, 4}, {0, 1, 2, 3, 4, 5, 6}, {0, 6}},
    // A packet the container calls key but the parser does not (some
    // recorders mark every packet) is no place to start.
    {"container_keys_need_the_parser", DisplayOrdering::References, false,
     {{'I', 0}, {'P', 1, -1, false, true}, {'P', 2, -1, false, true}},
     {0, 1, 2}, {0, 1, 2}, {0}},
};

class FilmIndexTable : public ::testing::TestWithParam<IndexCase> {};

TEST_P(FilmIndexTable, OrderSlotsAndSeekPoints) {
    const IndexCase& c = GetParam();
    FilmIndex index;
    for (const P& p : c.packets) index.Add(Make(p));
    index.Build(c.ordering, c.trustKeys);

    std::vector<int> order;
    for (int d = 0; d < index.Pictures(); ++d) order.push_back(index.PacketOfPicture(d));
    EXPECT_EQ(order, c.displayOrder);
    for (int d = 0; d < index.Pictures(); ++d) EXPECT_EQ(index.PictureOfPacket(index.PacketOfPicture(d)), d);

    std::vector<int> slots;
    for (int s = 0; s < index.Length(); ++s) slots.push_back(index.PictureAtSlot(s));
    EXPECT_EQ(slots, c.slots);

    std::vector<int> seeks;
    for (const FilmIndex::SeekPoint& sp : index.SeekPoints()) {
        seeks.push_back(sp.picture);
        EXPECT_EQ(index.PictureOfPacket(sp.packet), sp.picture);
    }
    EXPECT_EQ(seeks, c.seekPictures);
}

INSTANTIATE_TEST_SUITE_P(Cases, FilmIndexTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<IndexCase>& i) { return std::string(i.param.name); });

// Every picture is reached from a seek point at or before it in both orders:
// a leading B-frame of an open group starts at the group before.
TEST(FilmIndex, SeekPointsNeverLieAfterTheirPicture) {
    const IndexCase& open = kCases[8];
    FilmIndex index;
    for (const P& p : open.packets) index.Add(Make(p));
    index.Build(open.ordering, open.trustKeys);
    for (int d = 0; d < index.Pictures(); ++d) {
        const int packet = index.PacketOfPicture(d);
        const FilmIndex::SeekPoint* sp = index.SeekPointFor(d, packet);
        ASSERT_NE(sp, nullptr) << d;
        EXPECT_LE(sp->picture, d);
        EXPECT_LE(sp->packet, packet);
    }
    // The leading B-frames (packets 5 and 6, shown at 4 and 5) start at the
    // first group, the key picture itself at its own packet.
    EXPECT_EQ(index.SeekPointFor(4, 5)->packet, 0);
    EXPECT_EQ(index.SeekPointFor(5, 6)->packet, 0);
    EXPECT_EQ(index.SeekPointFor(6, 4)->packet, 4);
}

// Stamps that lie: their slots are counted in 64 bits, and a film with far more
// slots than packets, or more than the position bar shows, gets none at all
// (the player refuses it) instead of billions.
struct SlotLie {
    const char* name;
    std::vector<int64_t> slots;  // one packet each, in decode order
    motra::SlotCount count;
    int length;  // 0 when refused
};

void PrintTo(const SlotLie& c, std::ostream* os) { *os << c.name; }

constexpr int64_t kFar = int64_t(1) << 40;
const SlotLie kSlotLies[] = {
    {"a_gap_of_fourteen_dropped_frames", {0, 1, 16}, motra::SlotCount::Fits, 17},
    {"sixteen_slots_for_each_packet", {0, 31}, motra::SlotCount::Fits, 32},
    {"one_slot_more", {0, 32}, motra::SlotCount::FarBeyondPackets, 0},
    {"a_stamp_beyond_int", {0, 1, kFar}, motra::SlotCount::FarBeyondPackets, 0},
    {"a_stamp_far_before_the_rest", {-kFar, 0, 1}, motra::SlotCount::FarBeyondPackets, 0},
    {"stamps_at_the_ends_of_64_bits", {INT64_MIN + 1, INT64_MAX, INT64_MAX}, motra::SlotCount::FarBeyondPackets, 0},
    {"a_repeated_huge_stamp_at_the_start", {INT64_MAX, INT64_MAX, INT64_MAX}, motra::SlotCount::FarBeyondPackets, 0},
};

class FilmIndexSlotLies : public ::testing::TestWithParam<SlotLie> {};

TEST_P(FilmIndexSlotLies, AreCountedWithoutOverflowAndRefused) {
    const SlotLie& c = GetParam();
    FilmIndex index;
    for (int64_t slot : c.slots) index.Add(Make({'I', slot}));
    EXPECT_EQ(index.Build(DisplayOrdering::Decode, true), c.count);
    EXPECT_EQ(index.Length(), c.length);
    for (int s = 0; s < index.Length(); ++s) EXPECT_LT(index.PictureAtSlot(s), index.Pictures());
}

INSTANTIATE_TEST_SUITE_P(Cases, FilmIndexSlotLies, ::testing::ValuesIn(kSlotLies),
                         [](const ::testing::TestParamInfo<SlotLie>& i) { return std::string(i.param.name); });

// Every frame takes a position of its own, and the position bar shows only so
// many: a film beyond that is refused however honest its stamps.
TEST(FilmIndex, NoMorePositionsThanThePositionBarShows) {
    FilmIndex index;
    const int packets = motra::core::kMaxFilmLength / motra::core::kMaxPositionsPerFrame + 1;
    for (int i = 0; i < packets; ++i) index.Add(Make({'I', int64_t(i) * motra::core::kMaxPositionsPerFrame}));
    EXPECT_EQ(index.Build(DisplayOrdering::Decode, true), motra::SlotCount::BeyondPositionBar);
    EXPECT_EQ(index.Length(), 0);
    index.DropTail(1, DisplayOrdering::Decode, true);
    EXPECT_EQ(index.Length(), (packets - 2) * motra::core::kMaxPositionsPerFrame + 1);
    EXPECT_LE(index.Length(), motra::core::kMaxFilmLength);
}

TEST(FilmIndex, DroppingTheTailRebuilds) {
    FilmIndex index;
    for (const P& p : std::vector<P>{{'I', 0}, {'I', 1}, {'I', 2}, {'I', 3}}) index.Add(Make(p));
    index.Build(DisplayOrdering::Decode, true);
    EXPECT_EQ(index.Length(), 4);
    index.DropTail(2, DisplayOrdering::Decode, true);
    EXPECT_EQ(index.Packets(), 2);
    EXPECT_EQ(index.Length(), 2);
    EXPECT_EQ(index.SeekPoints().size(), 2u);
    index.Clear();
    EXPECT_EQ(index.Length(), 0);
    EXPECT_EQ(index.Pictures(), 0);
}

}  // namespace
