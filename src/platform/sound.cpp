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

constexpr std::array<const char*, 3> kNames = {"sndfehler", "sndfehler2", "sndgefunden"};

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

int IndexOf(const QString& lowerName) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (lowerName == QLatin1String(kNames[i])) return static_cast<int>(i);
    return -1;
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

void Sound(const QString& name) {
    const int index = IndexOf(name.toLower());
    if (index < 0) return;
    InitSounds();
    SoundBank& bank = Bank();
    bank.log.append(QLatin1String(kNames[static_cast<size_t>(index)]));
    QSoundEffect* effect = bank.effects[static_cast<size_t>(index)];
    if (!effect || effect->status() == QSoundEffect::Error) return;
    // A new sound cuts off the one still playing, as a restart of the same one does.
    if (bank.current && bank.current->isPlaying()) bank.current->stop();
    if (effect->isPlaying()) effect->stop();
    effect->play();  // returns at once; a sound still loading starts when it is ready
    bank.current = effect;
}

void Beep(int kind) {
    Bank().log.append(QStringLiteral("beep%1").arg(kind == 1 ? 1 : 0));
    // Both kinds sound the desktop's bell; there is only one.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

QStringList SoundLog() { return Bank().log; }

void ClearSoundLog() { Bank().log.clear(); }

}  // namespace motra
