/*
 * Fills the program's configuration in a fixed order. The constructor binds each gr_path.ini key
 * to its member so the base reader can set it, and seeds a few fixed defaults. load then puts the
 * folder defaults in place, reads the run folder's gr_path.ini and then the application folder's,
 * and finally calls applyServerDefaults. That last step fills what the files left unset from the
 * server table of the mode that MODEDEBUG selects, and stores the service secrets.
 * tddServiceSecret reads those stored slots, so it only gives the mode's secret once
 * applyServerDefaults has run.
 */
#include "ct1appconfig.h"
#include "installlayout.h"
#include "serverdefaults.h"
#include "qwebclient.h"
#include "tlsw3client.h"
#include <QDebug>
#include <QDir>
#include <QFileInfo>

// Only the members registered here can be set from gr_path.ini. BKColor and FontSize get defaults
// below but are not registered here.
CT1AppConfig::CT1AppConfig()
{
    registerString("NetfileSoftwareCode", &NetfileSoftwareCode);
    registerString("NetfileSoftwareDate", &NetfileSoftwareDate);
    registerString("EfileSoftwareCode", &EfileSoftwareCode);
    registerString("EfileSoftwareDate", &EfileSoftwareDate);
    registerString("VantrelServer", &VantrelServer);
    registerString("PrintServer", &PrintServer);
    registerString("BrackenquillWebServer", &BrackenquillWebServer);
    registerString("URL_SEND_RETURN_FILE", &URL_SEND_RETURN_FILE);
    registerString("URL_SEND_COMMENT", &URL_SEND_COMMENT);
    registerString("LeftPaneSize", &LeftPaneSize);
    registerString("PDFPATH", &PDFPATH);
    registerString("XMLPATH", &XMLPATH);
    registerString("BFORM_XMLPATH", &BFORM_XMLPATH);
    registerString("HTMLPATH", &HTMLPATH);
    registerString("EFILEXML_TEMPLATE_PATH", &EFILEXML_TEMPLATE_PATH);
    registerString("JAVACLASSPATH", &JAVACLASSPATH);
    registerString("JAVAPROJPATH", &JAVAPROJPATH);
    registerString("JVMPATH", &JVMPATH);
    registerBool("PrintLogo", &PrintLogo);
    registerBool("PrintHeader", &PrintHeader);
    registerBool("PrintTailer", &PrintTailer);
    registerBool("FullLog", &FullLog);
    registerBool("Netfile20", &Netfile20);
    registerBool("Allow2nd", &Allow2nd);
    registerString("EOLSERVER", &EOLSERVER);
    registerString("NETFILESERVER", &NETFILESERVER);
    registerString("T1013SERVER", &T1013SERVER);
    registerBool("MODEDEBUG", &MODEDEBUG);
    registerBool("NoWarningMsg", &NoWarningMsg);
    registerBool("EnableGenPrint", &EnableGenPrint);
    registerBool("OverwriteStatus", &OverwriteStatus);
    registerString("TDDDataFile", &TDDDataFile);
    registerString("TDDLISTENPORT", &TDDLISTENPORT);
    registerString("TestCAFile", &TestCAFile);
    registerString("TDDSERVER", &TDDSERVER);
    registerString("TDDSIGNINSERVER", &TDDSIGNINSERVER);
    registerString("NOATRANSFORMSERVER", &NOATRANSFORMSERVER);

    // These are set after registration and before any file is read, so a value given in a file
    // read later by load can replace them.
    NetfileSoftwareDate = "2026-05-25";
    EfileSoftwareDate = "2026-05-25";
    BrackenquillWebServer = kBrackenquillWebServer;
    URL_SEND_RETURN_FILE = "/fileupload.php";
    URL_SEND_COMMENT = "/commentupload.php";
    LeftPaneSize = "270";
    BKColor = "#d0f1ff";
    FontSize = "12";
}

CT1AppConfig::~CT1AppConfig() = default;

// Worked example: for appFolder "/opt/app/bin", cleanPath of "/opt/app/bin/../" gives "/opt/app"
// as installBaseFolder.
void CT1AppConfig::setDefaultPaths(const QString &appFolder, const QString &userDataFolder, const QString &localFolder)
{
    HTMLPATH = appFolder + QStringLiteral("/help");
    EFILEXML_TEMPLATE_PATH = appFolder + QStringLiteral("/bin");
    installBaseFolder = QDir::toNativeSeparators(QDir::cleanPath(appFolder + QStringLiteral("/../")));
    // what the program writes there (the downloaded client-letter template, the
    // report engine's form files) stays beside its folder only where it may
    // write: an installed program keeps it in the user's local data folder
    const bool beside = InstallLayout::mayWriteBeside(appFolder);
    // When the program may write beside its folder, PDF and XML go under the install base
    // ("/opt/app/pdf"), while BFormxml stays inside the application folder itself
    // ("/opt/app/bin/BFormxml"). Otherwise all three go under localFolder.
    const QString written = beside ? QString(installBaseFolder) : QDir::toNativeSeparators(localFolder);
    BFORM_XMLPATH = beside ? appFolder + QStringLiteral("/BFormxml") : written + QStringLiteral("/BFormxml");
    PDFPATH = written + QStringLiteral("/pdf");
    XMLPATH = written + QStringLiteral("/xml");
    // the Java class path is separated by ':' here
    JAVACLASSPATH = installBaseFolder + QStringLiteral("/bin/itext13.jar:") + installBaseFolder + QStringLiteral("/bin/mr.jar");
    // The return and PDF folders start out the same, with PdfPathSameAsRet at 0. These are only
    // starting values for the user settings.
    RetPath = QDir::toNativeSeparators(userDataFolder + QStringLiteral("/data"));
    RetPdfPath = RetPath;
    noaFolder = QDir::toNativeSeparators(userDataFolder + QStringLiteral("/data") + QStringLiteral("/noa1"));
    PdfPathSameAsRet = 0;
}

void CT1AppConfig::afterReadConfigFile()
{
    // The base class's step runs first. The three paths are then logged only in test mode.
    CAppConfig::afterReadConfigFile();
    if (MODEDEBUG) {
        qInfo().noquote() << "jclass path " << JAVACLASSPATH;
        qInfo().noquote() << "jpdf path " << PDFPATH;
        qInfo().noquote() << "jxml path " << XMLPATH;
    }
}

void CT1AppConfig::applyServerDefaults()
{
    // The table is picked here, after both files are read, so a MODEDEBUG given in either file
    // decides between the production and test servers.
    const ServerDefaults &d = serverDefaults(MODEDEBUG);
    setStringValIfNotSet(NETFILESERVER, d.craHost);
    setStringValIfNotSet(EOLSERVER, d.craHost);
    setStringValIfNotSet(T1013SERVER, d.craHost);
    setStringValIfNotSet(VantrelServer, d.vantrelRoot);
    setStringValIfNotSet(PrintServer, d.printServer);
    setStringValIfNotSet(NOATRANSFORMSERVER, d.noaTransformRoot);

    // Product kinds 1 and 2 get "097" and every other kind "095". Both software codes take the
    // same value unless a file set them.
    const CString code = (productKind() == 1 || productKind() == 2) ? "097" : "095";
    setStringValIfNotSet(NetfileSoftwareCode, code);
    setStringValIfNotSet(EfileSoftwareCode, code);

    // The mode's four secrets are copied into both groups, so slot i and slot 4+i always hold the
    // same value (slots 1 and 5 both get d.tddSecrets[1]).
    for (int group = 0; group < 2; ++group)
        for (int i = 0; i < 4; ++i)
            tddServiceSecrets[group * 4 + i] = d.tddSecrets[i];
    // The override is trimmed first, so a key holding only blanks counts as empty and keeps the
    // mode's host.
    tddServiceHost = TDDSERVER.trimmed().isEmpty() ? CString(d.tddServiceHost) : CString(TDDSERVER.trimmed());
    tddServicePath = kTddServicePath;
    tddDataServiceName = d.tddDataServiceName;
    tddNoaServiceName = d.tddNoaServiceName;
    tddSignInHost = TDDSIGNINSERVER.trimmed().isEmpty() ? CString(d.tddSignInHost) : CString(TDDSIGNINSERVER.trimmed());
    tddSignInPath = d.tddSignInPath;
    tddScriptUrl = QStringLiteral("https://") + tddSignInHost + QString::fromLatin1(d.tddScriptPath);
    QString noaRoot = NOATRANSFORMSERVER.trimmed().isEmpty() ? QString::fromLatin1(d.noaTransformRoot)
                                                              : QString(NOATRANSFORMSERVER.trimmed());
    // Every trailing slash is dropped, so a root ending in "//" is joined to kNoaTransformPath
    // with neither slash left.
    while (noaRoot.endsWith(QLatin1Char('/')))
        noaRoot.chop(1);
    noaTransformUrl = noaRoot + QString::fromLatin1(kNoaTransformPath);

    // the SOAP client trusts the test authority in test mode only
    TLSW3Client::setTestCaFile(MODEDEBUG ? QString(TestCAFile) : QString());

    // an extra trusted authority is for the certification tests only
    if (!TestCAFile.isEmpty() && MODEDEBUG)
        QWebClient::setDefaultCaFile(TestCAFile);
}

// The code is trimmed and compared without regard to case. " 095 " picks slot 1; "097" or an empty
// code picks slot 3. Both slots lie in the first group of four.
CString CT1AppConfig::tddServiceSecret(const QString &softwareCode) const
{
    const bool code095 = softwareCode.trimmed().compare(QLatin1String("095"), Qt::CaseInsensitive) == 0;
    return tddServiceSecrets[code095 ? 1 : 3];
}

void CT1AppConfig::load(const QString &appFolder, const QString &userDataFolder, const QString &runFolder)
{
    // QFileInfo::path gives the run folder's parent: "/data/local/run" yields "/data/local", the
    // local data folder handed to setDefaultPaths.
    setDefaultPaths(appFolder, userDataFolder, QFileInfo(runFolder).path());
    readConfigFile((runFolder + QStringLiteral("/gr_path.ini")).toUtf8().toStdString());
    readConfigFile((appFolder + QStringLiteral("/gr_path.ini")).toUtf8().toStdString());
    applyServerDefaults();
}
