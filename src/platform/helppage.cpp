#include "platform/helppage.h"

#include <QCoreApplication>
#include <QDir>

#include "core/helplayout.h"
#include "platform/shellopen.h"

namespace motra {

QString HilfeseitePfad() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromUtf8(core::kHilfeSeite));
}

void HilfeseiteOeffnen() { ShellOpen(HilfeseitePfad()); }

}  // namespace motra
