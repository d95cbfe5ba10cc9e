/*
 * The application object, built once through create. Its constructor sets the names, installs
 * itself as settings source and puts in its widget message handler. initialize then lays out the
 * folders, opens the log and the database, and returns 101 without loading the configuration when
 * the database does not open; otherwise it loads the configuration and settings. After that it
 * keeps the recent-return-files model m_returnList in step with the database and answers
 * configuration lookups, including derived values. The destructor deletes pending version checks,
 * saves settings, and clears the global source and handler only when they still point at this
 * object.
 */
#include "tabwndapp.h"
#include "newversioncheck.h"
#include "applog.h"
#include "csingleinstanceguard.h"
#include "messages.h"
#include "utils.h"
#include "widgetmessagehandler.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QStandardPaths>

unsigned char appEdition = 0;
CString appTitle;

const char *const TabWndApp::kOrganizationName = "Brackenquill";
const char *const TabWndApp::kApplicationName = "brackenquill2024";

namespace {
TabWndApp *s_instance = nullptr;

// The owner gets read, write and execute; execute is what lets the owner enter the folder. Group
// and others get no access.
void makePrivateFolder(const QString &path)
{
    makeFolderExists(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
} // namespace

// Only the first call constructs the object; later calls return it and ignore their arguments.
// QApplication keeps argc and argv, so they must stay valid while it lives.
TabWndApp *TabWndApp::create(int &argc, char **argv)
{
    if (!s_instance)
        s_instance = new TabWndApp(argc, argv);
    return s_instance;
}

TabWndApp *TabWndApp::instance()
{
    return s_instance;
}

// The screen union starts as an invalid rectangle, which united() replaces with the first screen's
// geometry.
TabWndApp::TabWndApp(int &argc, char **argv)
    : QApplication(argc, argv), m_screenUnion(0, 0, -1, -1), m_messages(new WidgetMessageHandler)
{
    setOrganizationName(QString::fromLatin1(kOrganizationName));
    setApplicationName(QString::fromLatin1(kApplicationName));
    appEdition = 1;
    appTitle = gMsgGetTitle();
    setSettingsSource(this);
    // Batch mode and tests put a non-interactive handler in place of this one.
    setMessageHandler(m_messages.get());
}

TabWndApp::~TabWndApp()
{
    // Children (a version check waiting for its worker) go while the application
    // object still runs event loops; after it, the worker's loop can never end.
    qDeleteAll(findChildren<NewVersionCheck *>(QString(), Qt::FindDirectChildrenOnly));
    saveOnClose();
    // A handler or source swapped in by batch mode or tests is left in place.
    if (settingsSource() == this)
        setSettingsSource(nullptr);
    if (messageHandler() == m_messages.get())
        setMessageHandler(nullptr);
    if (s_instance == this)
        s_instance = nullptr;
}

int TabWndApp::initialize()
{
    m_startFailure.clear();
    m_sep = "/";
    m_appFolder = applicationDirPath();

    m_userDataFolder = QDir::homePath();
    m_userDataFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A Documents folder containing "OneDrive" in any case is replaced by the local data folder.
    // Either way the user data folder then ends in "/brackenquill-efile/2024".
    if (m_userDataFolder.contains(QLatin1String("OneDrive"), Qt::CaseInsensitive))
        m_userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    m_userDataFolder += m_sep + QStringLiteral("brackenquill-efile") + m_sep + QStringLiteral("2024");

    m_localFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    makeFolderExists(m_localFolder);
    m_runFolder = m_localFolder + m_sep + QStringLiteral("run");
    makeFolderExists(m_runFolder);
    // the database folder holds S.I.N.s and passwords: owner only
    m_systemFolder = m_localFolder + m_sep + QStringLiteral("._sys");
    makePrivateFolder(m_systemFolder);

    // The log is opened before the database, so a failed open can be written to it.
    m_logPath = m_runFolder + m_sep + QStringLiteral("log2024.txt");
    openLog();
    // Qt messages are routed here before the configuration is known. They are routed again once
    // MODEDEBUG has been read.
    if (m_qtMessagesToLog)
        routeQtMessagesToLog(m_logPath, false);
    log("Only one instance of brackenquill can run");

    m_dbPath = m_systemFolder;
    // The folder is passed by reference, and open turns m_dbPath into the database file's full
    // path. The error text and the "databasePath" value show that path.
    const DbResult opened = openAppDatabase(m_dbPath);
    if (!m_db.isOpened()) {
        const QString text = tr("Program cannot read/write config file %1.").arg(m_dbPath);
        QString why = opened.reason;
        // The reason's first letter is raised and a period is added. A reason of "the disk is
        // full" ends the text as "... config file X. The disk is full."
        if (!why.isEmpty())
            why[0] = why.at(0).toUpper();
        m_startFailure = why.isEmpty() ? text : text + QLatin1Char(' ') + why + QLatin1Char('.');
        log(m_startFailure.toUtf8().constData());
        // the box says why, as the log does
        if (messageHandler() == m_messages.get())
            m_messages->critical(nullptr, tr("Error"), m_startFailure);
        else
            messageHandler()->information(nullptr, tr("Error"), m_startFailure);
        return 101;
    }

    log("check 70");
    // QRect(0,0,-1,-1) is invalid, so the first united() yields that screen's geometry and later
    // ones grow it.
    m_screenUnion = QRect(0, 0, -1, -1);
    for (QScreen *screen : QGuiApplication::screens())
        m_screenUnion = m_screenUnion.united(screen->geometry());

    makeFolderExists(m_userDataFolder);
    m_config.load(m_appFolder, m_userDataFolder, m_runFolder);
    log("check 80");
    logTestCaFile();

    if (m_qtMessagesToLog)
        routeQtMessagesToLog(m_logPath, m_config.MODEDEBUG);
    readSettings();
    if (m_config.MODEDEBUG)
        appTitle += QStringLiteral(" - Testing");

    const QString folders = QStringLiteral("Doc path : ") + m_userDataFolder + QStringLiteral("\nAppLocal Version path: ")
        + m_localFolder + QStringLiteral(" \ndb path : ") + m_systemFolder;
    log(folders.toUtf8().constData());

    // RetPath is made only after readSettings, so the folder created is the one in effect after
    // the settings are read.
    makeFolderExists(m_config.RetPath);
    log("check 90");
    log("check 120");
    log("check 130");
    return 0;
}

DbResult TabWndApp::openAppDatabase(CString &folder)
{
    // On failure the open's result, with its reason, goes back unchanged. The purge's count is not
    // used.
    const DbResult opened = m_db.open(folder);
    if (!m_db.isOpened())
        return opened;
    m_db.purgeMissingRetFiles();
    return DbCode::Ok;
}

void TabWndApp::logTestCaFile()
{
    if (m_config.TestCAFile.isEmpty())
        return;
    // This logs whether the extra authority is honoured, matching applyServerDefaults, which
    // trusts it only in test mode.
    const QString line = m_config.MODEDEBUG
        ? QStringLiteral("TestCAFile in use, trusted as a certificate authority: ") + m_config.TestCAFile
        : QStringLiteral("TestCAFile ignored outside test mode: ") + m_config.TestCAFile;
    log(line.toUtf8().constData());
}

bool TabWndApp::takeInstanceGuard(CSingleInstanceGuard &guard, const QString &instanceTitle)
{
    // When the guard is not acquired, both gr_path.ini files are read into a throwaway
    // configuration, in the same order as load. This settles only Allow2nd: a second instance goes
    // on when either file, with the application folder's read last, leaves it true.
    if (guard.acquire())
        return true;
    // the configuration as initialize reads it, without touching the log or the database
    CT1AppConfig config;
    const QString runFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/run");
    config.readConfigFile((runFolder + QStringLiteral("/gr_path.ini")).toUtf8().toStdString());
    config.readConfigFile((applicationDirPath() + QStringLiteral("/gr_path.ini")).toUtf8().toStdString());
    if (config.Allow2nd)
        return true;
    showInformation(tr("%1 is already running!").arg(instanceTitle));
    return false;
}

bool TabWndApp::allowSecondInstance() const
{
    return m_config.Allow2nd;
}

QRect TabWndApp::savedWindowRect() const
{
    // Until settings are read, all four values are 0.
    return QRect(m_config.LeftX, m_config.LeftY, m_config.Width, m_config.Height);
}

QRect fitWindowRect(const QRect &window, const QRect &available)
{
    // An invalid available area returns the window unchanged.
    if (!available.isValid())
        return window;
    // The size is first shrunk to fit, and then each edge is clamped. For window
    // (1800,100,800,600) in available (0,0,1920,1080), left is bounded by 1919-800+1=1120 and top
    // stays 100, giving (1120,100,800,600).
    QRect fitted(window.topLeft(), window.size().boundedTo(available.size()));
    fitted.moveLeft(qBound(available.left(), fitted.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(qBound(available.top(), fitted.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

// ---- recent return files ----

ReturnFileEntriesModel *TabWndApp::reloadReturnList(const QString &filter)
{
    // The model is returned even when the read failed. It then holds what was read, and the reason
    // is logged.
    m_returnListRead = m_db.listRetFiles(&m_returnList, filter);
    if (!m_returnListRead.reason.isEmpty())
        log(QStringLiteral("The list of return files was not read: %1")
                .arg(m_returnListRead.reason)
                .toUtf8()
                .constData());
    return &m_returnList;
}

int TabWndApp::saveReturnFileEntry(const QString &name1, const QString &name2, const QString &path)
{
    return m_db.saveRetFile(name1, name2, path);
}

QString TabWndApp::recordReturnFile(const QString &path, const QString &name1, const QString &sin1,
                                    const QString &name2, const QString &sin2)
{
    // With the database closed, the result is an empty string and nothing is logged.
    if (!m_db.isOpened())
        return QString();
    const DbResult recorded = m_db.recordRetFile(path, name1, sin1, name2, sin2);
    if (!recorded.ok())
        log(QStringLiteral("The return file %1 was not recorded in the list of return files: %2")
                .arg(QDir::toNativeSeparators(path), recorded.reason)
                .toUtf8()
                .constData());
    return recorded.reason;
}

int TabWndApp::saveReturnFileSins(const QString &path, const QString &name1, const QString &sin1,
                                  const QString &name2, const QString &sin2)
{
    return m_db.setRetFileSins(path, name1, sin1, name2, sin2);
}

bool TabWndApp::isListedReturnFile(const QString &path)
{
    // The lookup gives an id, and only a positive one counts as listed.
    return m_db.findRetFileByPath(path) > 0;
}

void TabWndApp::forgetReturnFile(const QString &path)
{
    m_db.deleteRetFileByPath(path.toUtf8().toStdString());
    // Rows are walked from the last one down, so removing a row never shifts a row still to be
    // checked.
    for (int row = m_returnList.rowCount() - 1; row >= 0; --row)
        if (m_returnList.pathAt(row) == path)
            m_returnList.removeEntries(row);
}

int TabWndApp::removeReturnEntry(const QModelIndex &index, bool deleteFile)
{
    // The view's index is mapped to the model's row before the path is read.
    const int row = m_returnList.sourceRow(index);
    const QString path = m_returnList.pathAt(row);
    // When the file exists but cannot be removed, the result is -1 and both the list entry and the
    // database row are kept. A file already gone is not an error.
    if (deleteFile && QFileInfo::exists(path) && !QFile::remove(path))
        return -1;
    m_db.deleteRetFileByPath(path.toUtf8().toStdString());
    m_returnList.removeEntries(row);
    return 0;
}

// ---- settings seam ----

QString TabWndApp::configValue(const QString &key) const
{
    // Derived names are checked first, so one of them shadows a gr_path.ini key spelt the same.
    QString derived;
    if (derivedConfigValue(key, derived))
        return derived;
    return m_config.valueText(key);
}

// What the Auto-fill client reads beside the keys of gr_path.ini: the endpoint
// table and secrets of the mode, the folders and the edition.
bool TabWndApp::derivedConfigValue(const QString &key, QString &value) const
{
    const CT1AppConfig &c = m_config;
    // The table is built on each call from current values. The two secrets are slots 1 and 3, the
    // same ones tddServiceSecret returns.
    const std::pair<const char *, QString> table[] = {
        {"tddServiceHost", c.tddServiceHost},
        {"tddServicePath", c.tddServicePath},
        {"tddDataServiceName", c.tddDataServiceName},
        {"tddNoaServiceName", c.tddNoaServiceName},
        {"tddSignInHost", c.tddSignInHost},
        {"tddSignInPath", c.tddSignInPath},
        {"tddScriptUrl", c.tddScriptUrl},
        {"tddServiceSecret095", c.tddServiceSecrets[1]},
        {"tddServiceSecretOther", c.tddServiceSecrets[3]},
        {"noaFolder", c.noaFolder},
        {"runFolder", m_runFolder},
        {"databasePath", m_dbPath},
        {"appEdition", QString::number(appEdition)},
    };
    // Names match exactly, case included. An unknown key returns false and leaves value untouched.
    for (const auto &entry : table)
        if (key == QLatin1String(entry.first)) {
            value = entry.second;
            return true;
        }
    return false;
}
