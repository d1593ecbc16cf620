#pragma once
// The object colour and the one colour test every search uses.
//
// A colour value has red in the lowest byte, green in the next and blue in the
// third; the top byte carries nothing. A pixel matches a reference colour with
// tolerance t when, for each of red, green and blue, reference - t < pixel <
// reference + t: strict on both sides, in plain integer arithmetic (no clipping at
// 0 or 255), one tolerance for all three. A tolerance of 0 matches nothing; 1 only
// the exact colour.
#include <cstdint>
#include <optional>
#include <string>

namespace motra::core {

struct Farbe {
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    bool operator==(const Farbe&) const = default;
};

// Split and compose colour values (red lowest byte; the top byte is ignored).
constexpr Farbe FarbeAus(uint32_t value) {
    return {int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)};
}
constexpr uint32_t Farbwert(Farbe f) {
    return uint32_t(f.rot & 0xFF) | (uint32_t(f.gruen & 0xFF) << 8) | (uint32_t(f.blau & 0xFF) << 16);
}

// The colour test on its own (used where single pixels are tested).
bool Farbtest(Farbe pixel, Farbe referenz, int toleranz);
bool Farbtest(uint32_t pixelWert, Farbe referenz, int toleranz);

// The colour test prepared for many pixels: the inclusive channel ranges the strict
// bounds leave. Pixels are 32-bit words as a picture stores them in memory, with
// red in bits 16-23, green in 8-15 and blue in 0-7 (the top byte is ignored).
class Farbfenster {
public:
    Farbfenster(Farbe referenz, int toleranz);
    bool Leer() const { return leer_; }  // nothing can match (tolerance 0, say)
    // The lowest and highest passing channel values as picture words (top byte 0
    // and 255), for tests of many pixels at once; meaningful unless Leer().
    uint32_t UntenWort() const { return (loR_ << 16) | (loG_ << 8) | loB_; }
    uint32_t ObenWort() const {
        return 0xFF000000u | ((loR_ + spanR_) << 16) | ((loG_ + spanG_) << 8) | (loB_ + spanB_);
    }
    bool Passt(uint32_t argb) const {
        const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
        return (r - loR_ <= spanR_) & (g - loG_ <= spanG_) & (b - loB_ <= spanB_);
    }

private:
    uint32_t loR_ = 0, loG_ = 0, loB_ = 0;
    uint32_t spanR_ = 0, spanG_ = 0, spanB_ = 0;
    bool leer_ = false;
};

// --- the red, green and blue fields

// The key filter of the three fields: the digits and Backspace pass, every other
// key is dropped.
bool FarbfeldTasteErlaubt(char32_t key);

// What a key release in a field makes of the field's text. Empty reads as 0. A text
// that is not a plain decimal number (pasted text, say) is refused like a value
// above 255, so a field never takes a value the program cannot hold.
struct FarbfeldErgebnis {
    bool angenommen = false;  // false: beep and show the channel's old value again
    int wert = 0;             // the channel's new value when accepted
};
FarbfeldErgebnis FarbfeldLesen(const std::string& text);

// The expert layout's channel bars run from x 30 to 30 + value div 5 (255 reaches 81).
constexpr int kBalkenAnfang = 30;
constexpr int BalkenEnde(int wert) { return kBalkenAnfang + wert / 5; }

// --- colour adoption

// The pixel at the object's centre becomes the new search colour when it passes the
// colour test against the current one; otherwise nothing (the caller beeps).
[[nodiscard]] std::optional<Farbe> Farbuebernahme(Farbe mittelpunktPixel, Farbe suchfarbe, int toleranz);

}  // namespace motra::core
