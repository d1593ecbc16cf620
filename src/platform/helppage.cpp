#include "platform/helppage.h"

#include <QCoreApplication>
#include <QDir>

#include "core/helplayout.h"
#include "platform/shellopen.h"

namespace motra {

QString HilfeseitePfad() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(core::kHilfeSeite));
}

void HilfeseiteOeffnen() {
    // A missing page or a desktop without a browser brings no message of the
    // program's own; the desktop's opener writes its words to the log.
    (void)ShellOpen(HilfeseitePfad());
}

}  // namespace motra
