// Build step of the install: writes the desktop entry, the return-file type and
// its icons, as the program writes them for its user at start, under a folder
// laid out as share/ (applications/, mime/packages/, icons/hicolor/).
//   bqdesktopfiles FOLDER PROGRAM ICON
#include "fileassociation.h"
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fputs("usage: bqdesktopfiles FOLDER PROGRAM ICON\n", stderr);
        return 2;
    }
    // the association is written under the data folder of the user: here, FOLDER
    qputenv("XDG_DATA_HOME", QFile::encodeName(QDir(args.at(1)).absolutePath()));
    if (!FileAssociation::write(args.at(2), args.at(3), false)) {
        std::fprintf(stderr, "bqdesktopfiles: not every file was written under %s\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
