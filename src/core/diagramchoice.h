#pragma once
// The diagram choice: five exclusive levels, each offering a set of the evaluation's
// ten diagram buttons in three frames (positions, velocities, accelerations).
#include <array>

namespace motra::core {

enum class DiagramLevel { St, StVt, Koordinaten, KoordinatenV, KoordinatenVA };

// The ten diagram buttons, top to bottom.
enum class DiagramButton { XY, St, Xt, Yt, Vt, Vxt, Vyt, At, Axt, Ayt };
inline constexpr int kDiagramButtonCount = 10;
inline constexpr int kDiagramFrameCount = 3;

struct OfferedButtons {
    std::array<bool, kDiagramButtonCount> button{};  // by DiagramButton
    std::array<bool, kDiagramFrameCount> frame{};    // positions, velocities, accelerations
};

// "x - y" at every level; "s - t" only at the one-dimensional ones; "x - t" and
// "y - t" only at the two-dimensional ones; velocities from s-t and v-t or
// coordinates and velocities on; accelerations only at the last level.
OfferedButtons ButtonsForLevel(DiagramLevel level);

// The levels "s-t" and "s-t und v-t" sit in the submenu "1-dimensional".
constexpr bool IsOneDimensional(DiagramLevel level) { return level == DiagramLevel::St || level == DiagramLevel::StVt; }

}  // namespace motra::core
