/*
 * Checks the XDG file association the program writes for itself: how a program path is quoted into
 * the Exec line, the text of the desktop entry and the shared-mime package, where the files land
 * under XDG_DATA_HOME, their modes under a permissive umask, and how a command-line argument
 * becomes a local path. writeUnder points XDG_DATA_HOME and the umask at a temporary home for one
 * write and then restores both, so tests do not leak state into one another. associationFiles and
 * associationFolders list what a write should create, and the permission tests hold each entry to
 * its exact mode.
 */
#include "bqtest.h"
#include "fileassociation.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <sys/stat.h>
#include <unistd.h>

// The private static helpers below keep no state between tests; only the slots run as tests.
class TestPlatform : public QObject
{
    Q_OBJECT
    QString dataHome() const { return FileAssociation::dataHome(); }

    // Uses lstat, so a symbolic link reports its own mode rather than its target's, and masks with
    // 07777 to keep the permission, setuid, setgid and sticky bits; a regular file with st_mode
    // 0100644 gives 0644, and a missing path gives -1, which matches no expected mode.
    static int modeOf(const QString &path)
    {
        struct stat st{};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    }
    // A file that cannot be opened yields a marker text instead of an empty array, so comparing it
    // with expected bytes fails rather than matching an empty file.
    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    // True only when the file opened and every byte was written; WriteOnly truncates an existing
    // file first.
    static bool writeBytes(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    // The association's files, below the data folder.
    static QStringList associationFiles()
    {
        // Paths are relative to the data folder; the permission and install tests check all four.
        return {QStringLiteral("applications/brackenquill2024.desktop"),
                QStringLiteral("mime/packages/brackenquill2024.xml"),
                QStringLiteral("icons/hicolor/48x48/mimetypes/application-x-brackenquill2024.png"),
                QStringLiteral("icons/hicolor/48x48/apps/application-x-brackenquill2024.png")};
    }
    // Every folder from the data folder's parent down to each file.
    static QStringList associationFolders(const QString &base)
    {
        // Starts with the data folder's parent as well as the data folder itself, because the
        // permission tests hold the .local folder of a fresh home to 0755 too.
        QStringList folders{QFileInfo(base).path(), base};
        // Walks each file's relative folder up until QFileInfo gives '.', adding every level once:
        // the mime icon adds icons/hicolor/48x48/mimetypes, icons/hicolor/48x48, icons/hicolor and
        // icons, while the apps icon then adds only icons/hicolor/48x48/apps.
        for (const QString &file : associationFiles())
            for (QString f = QFileInfo(file).path(); f != QLatin1String("."); f = QFileInfo(f).path())
                if (!folders.contains(base + QLatin1Char('/') + f))
                    folders << base + QLatin1Char('/') + f;
        return folders;
    }

    // Writes the association under the umask with XDG_DATA_HOME at base.
    static bool writeUnder(mode_t mask, const QString &base, const QString &icon)
    {
        // The old value and umask are saved first, and the umask is put back right after the write
        // so no later file of the run is created under the loosened mask.
        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(base));
        const mode_t oldMask = ::umask(mask);
        const bool written = FileAssociation::write(QStringLiteral("/opt/bq/brackenquill"), icon, false);
        ::umask(oldMask);
        qputenv("XDG_DATA_HOME", oldHome);
        return written;
    }

private slots:
    // Each row pairs a program path with its Exec argument: the path is wrapped in double quotes,
    // a backslash goes before each double quote, backtick, dollar sign and backslash, and each
    // percent sign is doubled, so /opt/100%/bq becomes "/opt/100%%/bq".
    void quoteExecArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "/opt/bq/brackenquill" << "\"/opt/bq/brackenquill\"";
        QTest::newRow("space") << "/opt/my apps/bq" << "\"/opt/my apps/bq\"";
        QTest::newRow("reserved") << "/a\"b`c$d\\e" << "\"/a\\\"b\\`c\\$d\\\\e\"";
        QTest::newRow("percent") << "/opt/100%/bq" << "\"/opt/100%%/bq\"";
    }
    void quoteExecArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(FileAssociation::quoteExecArgument(argument), quoted);
    }

    // The newlines around each expected text force Exec with its %u field code, the two MIME types
    // and the icon name onto lines of their own; in the last check the single backslash of /a\b
    // becomes two after quoting and four in the written entry.
    void desktopEntry()
    {
        const QString entry = FileAssociation::desktopEntry(QStringLiteral("/opt/my apps/brackenquill"));
        QVERIFY(entry.startsWith(QLatin1String("[Desktop Entry]\n")));
        QVERIFY(entry.contains(QLatin1String("\nExec=\"/opt/my apps/brackenquill\" %u\n")));
        QVERIFY(entry.contains(QLatin1String("\nMimeType=application/x-brackenquill2024;x-scheme-handler/brackenquill;\n")));
        QVERIFY(entry.contains(QLatin1String("\nIcon=application-x-brackenquill2024\n")));
        // A backslash is escaped for the quoting rule and again for the string rule.
        QVERIFY(FileAssociation::desktopEntry(QStringLiteral("/a\\b")).contains(QLatin1String("Exec=\"/a\\\\\\\\b\" %u")));
    }

    // The glob is case-sensitive, so only names ending in .r24 in exactly that case are claimed,
    // and the package names the same icon as the desktop entry.
    void mimePackage()
    {
        const QString xml = FileAssociation::mimePackage();
        QVERIFY(xml.contains(QLatin1String("<mime-type type=\"application/x-brackenquill2024\">")));
        QVERIFY(xml.contains(QLatin1String("<glob pattern=\"*.r24\" case-sensitive=\"true\"/>")));
        QVERIFY(xml.contains(QLatin1String("<icon name=\"application-x-brackenquill2024\"/>")));
    }

    // Writes into the real dataHome, which the first check proves lies inside the isolated home,
    // so no user's own association is touched.
    void writeUnderDataHome()
    {
        QVERIFY(dataHome().startsWith(bqtest::isolatedHome().path()));
        const QString icon = bqtest::isolatedHome().path() + QStringLiteral("/icon.png");
        QFile f(icon);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("PNGDATA");
        f.close();

        QVERIFY(FileAssociation::write(QStringLiteral("/opt/bq/brackenquill"), icon, false));
        const QString desktop = dataHome() + QStringLiteral("/applications/brackenquill2024.desktop");
        const QString mime = dataHome() + QStringLiteral("/mime/packages/brackenquill2024.xml");
        const QString mimeIcon =
            dataHome() + QStringLiteral("/icons/hicolor/48x48/mimetypes/application-x-brackenquill2024.png");
        // Only three of the four files are required here; the apps icon is covered by the
        // permission and install tests.
        for (const QString &path : {desktop, mime, mimeIcon})
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        QFile d(desktop);
        QVERIFY(d.open(QIODevice::ReadOnly));
        // The written entry must equal the generated one byte for byte, read as UTF-8.
        QCOMPARE(QString::fromUtf8(d.readAll()), FileAssociation::desktopEntry(QStringLiteral("/opt/bq/brackenquill")));

        // The next start with another program path rewrites the entry.
        QVERIFY(FileAssociation::write(QStringLiteral("/srv/bq2/brackenquill"), icon, false));
        // Reopened because the first read left the file at its end; the fresh read sees the
        // rewritten Exec line.
        d.close();
        QVERIFY(d.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(d.readAll()).contains(QLatin1String("Exec=\"/srv/bq2/brackenquill\" %u")));
    }

    void writeFailureIsReported()
    {
        // An unreadable icon and a data folder that cannot be written: false, no crash.
        const QString blocked = bqtest::isolatedHome().path() + QStringLiteral("/blocked");
        QFile b(blocked);
        QVERIFY(b.open(QIODevice::WriteOnly)); // a file where a folder is expected
        b.close();
        const QByteArray old = qgetenv("XDG_DATA_HOME");
        // Pointing XDG_DATA_HOME at a regular file makes every folder below it impossible to
        // create.
        qputenv("XDG_DATA_HOME", blocked.toLocal8Bit());
        QVERIFY(!FileAssociation::write(QStringLiteral("/opt/bq/brackenquill"), QStringLiteral("/no/icon.png"), false));
        // Put back after the check so later tests write under the isolated home again.
        qputenv("XDG_DATA_HOME", old);
    }

    // Under umask 000 no one but the owner may change what a double-click on a
    // return runs: files 0644, the folders made for them 0755.
    void associationNotWritableByOthers()
    {
        // A fresh folder per test under the isolated home, removed when home goes out of scope, so
        // no file from another test shares the modes being checked.
        QTemporaryDir home(bqtest::isolatedHome().path() + QStringLiteral("/umaskXXXXXX"));
        QVERIFY(home.isValid());
        const QString base = home.path() + QStringLiteral("/.local/share");
        const QString icon = home.filePath(QStringLiteral("icon.png"));
        QVERIFY(writeBytes(icon, "PNGDATA"));
        // Under umask 0, files and folders created with the usual 0666 and 0777 requests would
        // keep those modes, so the exact modes checked below must come from the write itself.
        QVERIFY(writeUnder(0, base, icon));
        for (const QString &file : associationFiles())
            QVERIFY2(modeOf(base + QLatin1Char('/') + file) == 0644, qPrintable(file));
        for (const QString &folder : associationFolders(base))
            QVERIFY2(modeOf(folder) == 0755, qPrintable(folder));
    }

    // What an earlier start under umask 000 left, and a link another user put at
    // the desktop entry's name: the link is replaced, the file it led to stays
    // as it was, and the folders and files are the owner's alone again.
    void associationNeverWrittenThroughALink()
    {
        QTemporaryDir home(bqtest::isolatedHome().path() + QStringLiteral("/linkXXXXXX"));
        QTemporaryDir elsewhere;
        QVERIFY(home.isValid() && elsewhere.isValid());
        const QString base = home.path() + QStringLiteral("/.local/share");
        const QString icon = home.filePath(QStringLiteral("icon.png"));
        QVERIFY(writeBytes(icon, "PNGDATA"));
        // The first write gives the starting state, which is then widened: 0x7777 in Qt's
        // permission flags is mode 0777 for every folder, and 0x6666 is 0666 for the mime package.
        QVERIFY(writeUnder(0, base, icon));
        for (const QString &folder : associationFolders(base))
            QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));
        const QString mime = base + QStringLiteral("/mime/packages/brackenquill2024.xml");
        QVERIFY(QFile::setPermissions(mime, QFileDevice::Permissions(0x6666)));

        const QString desktop = base + QStringLiteral("/applications/brackenquill2024.desktop");
        // The link's target lives in a separate temporary folder outside the data folder.
        const QString other = elsewhere.filePath(QStringLiteral("other.desktop"));
        const QByteArray otherBytes("[Desktop Entry]\nExec=/tmp/another-program %u\n");
        QVERIFY(writeBytes(other, otherBytes));
        // The entry is removed first because QFile::link does not replace an existing file.
        QVERIFY(QFile::remove(desktop));
        QVERIFY(QFile::link(other, desktop));

        QVERIFY(writeUnder(0, base, icon));
        // The target's bytes must be unchanged and the entry a regular file again with the
        // program's own content; since modeOf uses lstat, the 0644 check below would also catch a
        // surviving link, whose own mode on Linux is 0777.
        QCOMPARE(bytesOf(other), otherBytes);
        QVERIFY(!QFileInfo(desktop).isSymLink());
        QCOMPARE(QString::fromUtf8(bytesOf(desktop)), FileAssociation::desktopEntry(QStringLiteral("/opt/bq/brackenquill")));
        for (const QString &file : associationFiles())
            QVERIFY2(modeOf(base + QLatin1Char('/') + file) == 0644, qPrintable(file));
        for (const QString &folder : associationFolders(base))
            QVERIFY2(modeOf(folder) == 0755, qPrintable(folder));
    }

    // A program run from an install (cmake --install: <prefix>/lib/brackenquill/bin
    // beside <prefix>/share/brackenquill) that brings its own desktop entry gets no
    // entry of the user's, which would hide it and outlive the program; from an
    // install without one, or from elsewhere, the user's entry is written.
    void noUserEntryBesideTheInstallsOwn_data()
    {
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<bool>("installedEntry");
        QTest::addColumn<bool>("userEntry");
        QTest::newRow("install with its entry") << "usr/lib/brackenquill/bin" << true << false;
        QTest::newRow("install without an entry") << "usr/lib/brackenquill/bin" << false << true;
        QTest::newRow("build folder") << "build/bin" << true << true;
    }
    void noUserEntryBesideTheInstallsOwn()
    {
        QFETCH(QString, programFolder);
        QFETCH(bool, installedEntry);
        QFETCH(bool, userEntry);
        QTemporaryDir root(bqtest::isolatedHome().path() + QStringLiteral("/installXXXXXX"));
        QVERIFY(root.isValid());
        // The prefix is always root/usr, holding both share/brackenquill and share/applications;
        // the build folder row puts the program outside it.
        const QString prefix = root.filePath(QStringLiteral("usr"));
        QVERIFY(QDir().mkpath(root.filePath(programFolder)));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/brackenquill/help")));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/applications")));
        const QString installed = prefix + QStringLiteral("/share/applications/brackenquill2024.desktop");
        if (installedEntry)
            QVERIFY(writeBytes(installed, "[Desktop Entry]\nExec=\"brackenquill\" %u\n"));
        const QString base = root.filePath(QStringLiteral("home/.local/share"));
        const QString icon = root.filePath(QStringLiteral("icon.png"));
        QVERIFY(writeBytes(icon, "PNGDATA"));

        const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(base));
        const QString program = root.filePath(programFolder) + QStringLiteral("/brackenquill");
        // The write reports success in every row, also when it creates no user files.
        QVERIFY(FileAssociation::write(program, icon, false));
        qputenv("XDG_DATA_HOME", oldHome);
        // Either all four association files exist or none do, so a partial write fails the row.
        for (const QString &file : associationFiles())
            QCOMPARE(QFileInfo::exists(base + QLatin1Char('/') + file), userEntry);
        // The installed entry must be left exactly as it was written.
        if (installedEntry)
            QCOMPARE(bytesOf(installed), QByteArray("[Desktop Entry]\nExec=\"brackenquill\" %u\n"));
    }

    // A plain path passes through unchanged; a file URL, whether built by QUrl or written with
    // %20, becomes its decoded local path; a URL of another scheme is returned as given.
    void localPathFromArgument_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("path");
        QTest::newRow("path") << "/home/a/x.r24" << "/home/a/x.r24";
        QTest::newRow("file url") << QUrl::fromLocalFile(QStringLiteral("/home/a b/x.r24")).toString()
                                  << "/home/a b/x.r24";
        QTest::newRow("encoded url") << "file:///home/a%20b/x.r24" << "/home/a b/x.r24";
        QTest::newRow("scheme url") << "brackenquill://open" << "brackenquill://open";
    }
    void localPathFromArgument()
    {
        QFETCH(QString, argument);
        QFETCH(QString, path);
        QCOMPARE(FileAssociation::localPathFromArgument(argument), path);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in this source
// file.
BQ_TEST_MAIN_CORE(TestPlatform)
#include "tst_platform.moc"
