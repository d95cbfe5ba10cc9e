/*
 * Decides whether the program's folder lies inside an install: its path must end in the install's
 * program directory, and the prefix left over must hold the install's data directory.
 * desktopEntryOf and mayWriteBeside both rest on prefixOf: one looks for the desktop entry under
 * that prefix, the other allows writing beside the folder only outside an install.
 */
#include "installlayout.h"
#include "fileassociation.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace InstallLayout {

QString prefixOf(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    const QString tail = QStringLiteral("/" BQ_INSTALL_PROGRAM_DIR);
    if (!folder.endsWith(tail))
        return QString();
    QString prefix = folder.left(folder.size() - tail.size());
    // A folder that is exactly the tail just below the root leaves an empty prefix, which stands
    // for "/".
    if (prefix.isEmpty())
        prefix = QStringLiteral("/");
    // an install brings its data folder beside the program's
    if (!QFileInfo(QDir(prefix).filePath(QStringLiteral(BQ_INSTALL_DATA_DIR))).isDir())
        return QString();
    return prefix;
}

QString desktopEntryOf(const QString &programFolder)
{
    const QString prefix = prefixOf(programFolder);
    if (prefix.isEmpty())
        return QString();
    const QString entry = QDir(prefix).filePath(QStringLiteral("share/applications/")
                                                + QLatin1String(FileAssociation::DesktopFileName));
    return QFileInfo(entry).isFile() ? entry : QString();
}

bool mayWriteBeside(const QString &programFolder)
{
    if (programFolder.isEmpty() || !prefixOf(programFolder).isEmpty())
        return false;
    const QString above = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath() + QStringLiteral("/.."));
    return ::access(QFile::encodeName(above).constData(), W_OK | X_OK) == 0;
}

} // namespace InstallLayout
