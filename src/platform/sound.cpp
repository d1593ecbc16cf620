#include "platform/sound.h"

#include "motraresources.h"

#include <QApplication>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <array>

namespace motra {
namespace {

// Each sound's resource, in the order of SoundKind: the one place a name stands.
constexpr std::array<const char*, 3> kNames = {"sndfehler", "sndfehler2", "sndgefunden"};

size_t IndexOf(SoundKind kind) { return static_cast<size_t>(kind); }

struct SoundBank {
    bool initialised = false;
    std::array<QPointer<QSoundEffect>, kNames.size()> effects;
    QPointer<QSoundEffect> current;  // the one started last
    QStringList log;
};

SoundBank& Bank() {
    static SoundBank bank;
    return bank;
}

}  // namespace

void InitSounds() {
    SoundBank& bank = Bank();
    if (bank.initialised) return;
    InitResources();
    auto* app = QCoreApplication::instance();
    if (!app) return;  // too early: try again on the first sound
    bank.initialised = true;
    // Without an output device a sound effect can neither play nor ever report its
    // end, and the audio back end may complain on every attempt: stay silent instead.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The effects belong to the application so that they go before the audio
        // system does at exit. qrc: addresses load straight from the compiled-in data.
        auto* effect = new QSoundEffect(app);
        effect->setSource(QUrl(QStringLiteral("qrc:/sounds/%1.wav").arg(QLatin1String(kNames[i]))));
        bank.effects[i] = effect;
    }
}

QString SoundName(SoundKind kind) { return QLatin1String(kNames[IndexOf(kind)]); }

void Sound(SoundKind kind) {
    InitSounds();
    SoundBank& bank = Bank();
    bank.log.append(SoundName(kind));
    QSoundEffect* effect = bank.effects[IndexOf(kind)];
    if (!effect || effect->status() == QSoundEffect::Error) return;
    // A new sound cuts off the one still playing, as a restart of the same one does.
    if (bank.current && bank.current->isPlaying()) bank.current->stop();
    if (effect->isPlaying()) effect->stop();
    effect->play();  // returns at once; a sound still loading starts when it is ready
    bank.current = effect;
}

void Beep(BeepKind kind) {
    Bank().log.append(kind == BeepKind::Type1 ? QStringLiteral("beep1") : QStringLiteral("beep0"));
    // Both kinds sound the desktop's bell; there is only one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

QStringList SoundLog() { return Bank().log; }

void ClearSoundLog() { Bank().log.clear(); }

}  // namespace motra
