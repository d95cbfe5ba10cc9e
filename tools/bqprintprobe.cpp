// Developer and test tool: loads the report engine bridge in its own process and
// runs print jobs, so that each engine variant gets its own virtual machine.
//
//   bqprintprobe [--set KEY=VALUE]... [--user KEY=VALUE]... [--loads N] [--jobs N]
//                [--spouse] [--kind K] [--category C] [--form ID] [--mask M]
//                [--out FOLDER] [--pdf NAME] [--client-letter] [--timing] [return.r24]
//
// The configuration keys (JAVACLASSPATH, PDFPATH, JVMPATH, ...) are the program's:
// its defaults beside this tool and its gr_path.ini files; --set replaces one.
// Prints "load <code>" per load, "vms <count>" and "job <code> <pdf name>" per job;
// with --timing also "time <milliseconds>" after each load and job. --client-letter
// first fetches the customized client letter as the print command does ("letter <code>").
// Exit status 0 when every load and job succeeded, 1 when one failed (no PDF made
// by that job) or the client letter was not fetched, 2 for an unknown option.
// --help prints the usage and exits 0.
#include "cjavabridge.h"
#include "clientletter.h"
#include "ct1appconfig.h"
#include "pdfcheck.h"
#include "settingsseam.h"
#include "tabwndapp.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QStandardPaths>
#include <QTextStream>
#include <dlfcn.h>
#include <jni.h>

namespace {

// The keys given on the command line, else the program's configuration.
class ProbeSettings : public SettingsSource
{
public:
    QHash<QString, QString> config;
    QHash<QString, QString> user;
    CT1AppConfig program;
    // without --out nor a RetPdfPath, the PDF goes to the current folder
    QString userSetting(const QString &name) const override
    {
        if (name == QLatin1String("RetPdfPath") && !user.contains(name))
            return QDir::currentPath();
        return user.value(name);
    }
    // the template's version, for this run only
    bool setUserInt(const QString &name, int value) override
    {
        user.insert(name, QString::number(value));
        return true;
    }
    QString configValue(const QString &key) const override
    {
        return config.contains(key) ? config.value(key) : program.valueText(key);
    }
};

// The configuration as the program reads it at start: its defaults for the folder
// of its executable (this tool's), then gr_path.ini of its run folder and of that folder.
void readProgramConfig(CT1AppConfig &config)
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(TabWndApp::kOrganizationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(TabWndApp::kApplicationName));
    const QString local = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QString userData = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (userData.contains(QLatin1String("OneDrive"), Qt::CaseInsensitive))
        userData = local;
    config.load(QCoreApplication::applicationDirPath(), userData + QStringLiteral("/brackenquill-efile/2024"),
                local + QStringLiteral("/run"));
}

// Virtual machines made in this process, asked of the library already loaded.
int createdVmCount()
{
    CString path;
    if (CJavaBridge::instance().findJvmLibrary(path) != 0)
        return 0;
    void *handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return 0;
    typedef jint(JNICALL * CreatedFn)(JavaVM **, jsize, jsize *);
    auto created = reinterpret_cast<CreatedFn>(dlsym(handle, "JNI_GetCreatedJavaVMs"));
    jsize count = 0;
    JavaVM *vms[4];
    if (!created || created(vms, 4, &count) != 0)
        count = 0;
    dlclose(handle);
    return int(count);
}

const char kUsage[] =
    "usage: bqprintprobe [--set KEY=VALUE]... [--user KEY=VALUE]... [--loads N] [--jobs N]\n"
    "                    [--spouse] [--kind K] [--category C] [--form ID] [--mask M]\n"
    "                    [--out FOLDER] [--pdf NAME] [--client-letter] [--timing] [return.r24]\n"
    "Loads the report engine as the program does (its defaults and gr_path.ini files;\n"
    "--set replaces a configuration key, --user a user setting) and prints the return.\n"
    "  --loads N      load the engine N times (1)\n"
    "  --jobs N       print jobs to run (1 with a return file, else 0)\n"
    "  --spouse       print the spouse's return (a return without a spouse: no PDF, status 1)\n"
    "  --kind K, --category C, --form ID, --mask M   the job's print kind, category,\n"
    "                 form and print mask (M may be written 0x...)\n"
    "  --out FOLDER   where the PDF goes (else RetPdfPath by --user, else the current folder)\n"
    "  --pdf NAME     the name printed for a job until the engine names its PDF\n"
    "  --client-letter  first fetch the customized client letter from the e-signature\n"
    "                 service (VantrelServer) into PDFPATH and XMLPATH, as the print\n"
    "                 command does (--user VantrelEmail, VantrelPswd and\n"
    "                 CustomizedClientLetter_Ver); prints \"letter <code>\" (100 fetched,\n"
    "                 0 current, else failed: status 1)\n"
    "  --timing       also print \"time <milliseconds>\" after each load and job\n"
    "Prints \"load <code>\" per load, \"vms <count>\" and \"job <code> <pdf name>\" per job.\n"
    "Exit status: 0 all done, 1 a load or job failed (no PDF made) or the client letter\n"
    "was not fetched, 2 an unknown option.\n";

bool splitPair(const QString &text, QHash<QString, QString> &into)
{
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    into.insert(text.left(eq), text.mid(eq + 1));
    return true;
}

// What the command line asks for.
struct Request
{
    int loads = 1;
    int jobs = 0;
    bool spouse = false;
    bool timing = false;
    bool help = false;
    bool clientLetter = false;
    int kind = 0, category = 0, form = 0, mask = 0;
    QString out, returnFile;
    CString pdfName;
};

// False, after a message, for an unknown or incomplete option.
bool parseArguments(QStringList args, Request &q, ProbeSettings &settings)
{
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        const bool hasValue = !args.isEmpty();
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            q.help = true;
        else if (a == QLatin1String("--spouse"))
            q.spouse = true;
        else if (a == QLatin1String("--timing"))
            q.timing = true;
        else if (a == QLatin1String("--client-letter"))
            q.clientLetter = true;
        else if (a == QLatin1String("--set") && hasValue && splitPair(args.first(), settings.config))
            args.removeFirst();
        else if (a == QLatin1String("--user") && hasValue && splitPair(args.first(), settings.user))
            args.removeFirst();
        else if (a == QLatin1String("--loads") && hasValue)
            q.loads = args.takeFirst().toInt();
        else if (a == QLatin1String("--jobs") && hasValue)
            q.jobs = args.takeFirst().toInt();
        else if (a == QLatin1String("--kind") && hasValue)
            q.kind = args.takeFirst().toInt();
        else if (a == QLatin1String("--category") && hasValue)
            q.category = args.takeFirst().toInt();
        else if (a == QLatin1String("--form") && hasValue)
            q.form = args.takeFirst().toInt();
        else if (a == QLatin1String("--mask") && hasValue)
            q.mask = args.takeFirst().toInt(nullptr, 0);
        else if (a == QLatin1String("--out") && hasValue)
            q.out = args.takeFirst();
        else if (a == QLatin1String("--pdf") && hasValue)
            q.pdfName = args.takeFirst();
        else if (!a.startsWith(QLatin1String("--")) && q.returnFile.isEmpty())
            q.returnFile = a;
        else {
            QTextStream(stderr) << "bqprintprobe: unknown or incomplete option " << a << '\n' << kUsage;
            return false;
        }
    }
    if (q.jobs == 0 && !q.returnFile.isEmpty())
        q.jobs = 1;
    return true;
}

// Fetches the client letter as the print command does; false when it failed.
bool fetchClientLetter(const ProbeSettings &settings)
{
    const QString pdfFolder = settings.configValue(QStringLiteral("PDFPATH"));
    const QString xmlFolder = settings.configValue(QStringLiteral("XMLPATH"));
    ClientLetter::removeLeftovers(pdfFolder, xmlFolder);
    const ESignatureClient client = ESignatureClient::fromSettings();
    ClientLetterResult result = ClientLetterCode::NoCredentials;
    QString why;
    if (client.hasCredentials()) {
        const int stored = settings.userSetting(QStringLiteral("CustomizedClientLetter_Ver")).toInt();
        const QString pdfPath = ClientLetter::pdfPath(pdfFolder);
        const ClientLetter::Fetched fetched =
            ClientLetter::fetch(client, client.login(), stored, isWholePdfFile(pdfPath));
        result = fetched.login.ok() ? ClientLetter::settle(fetched, pdfPath, ClientLetter::xmlPath(xmlFolder))
                                    : ClientLetterResult(ClientLetterCode::LoginFailed, fetched.login.reason);
        if (result.is(ClientLetterCode::Downloaded))
            settingsSource()->setUserInt(QStringLiteral("CustomizedClientLetter_Ver"), fetched.offered.version);
    }
    QTextStream(stdout) << "letter " << result.number() << '\n';
    const bool fetchedOrCurrent = result.is(ClientLetterCode::Downloaded) || result.ok();
    if (!fetchedOrCurrent)
        QTextStream(stderr) << "bqprintprobe: the customized client letter was not downloaded (code " << result.number()
                            << ")" << (result.reason.isEmpty() ? QString() : QStringLiteral(": ") + result.reason)
                            << '\n';
    return fetchedOrCurrent;
}

// Runs the loads and then the jobs; the number of them that failed.
int runRequest(Request &q)
{
    QTextStream cout(stdout);
    QTextStream err(stderr);
    CJavaBridge &bridge = CJavaBridge::instance();
    int failed = 0;
    QElapsedTimer clock;
    auto reportTime = [&] {
        if (q.timing)
            cout << "time " << QString::number(clock.nsecsElapsed() / 1e6, 'f', 1) << '\n';
    };
    for (int i = 0; i < q.loads; ++i) {
        clock.start();
        const int r = bridge.load();
        cout << "load " << r << '\n';
        reportTime();
        if (r != 0) {
            ++failed;
            err << "bqprintprobe: the report engine was not loaded (code " << r << ")\n";
        }
    }
    cout << "vms " << createdVmCount() << '\n';
    cout.flush();
    for (int i = 0; i < q.jobs; ++i) {
        // a job is tried even after a failed load: the bridge must refuse it with a code
        clock.start();
        const int r = bridge.runJob(q.returnFile, q.spouse, q.kind, q.category, q.form, q.mask, q.out, q.pdfName);
        cout << "job " << r << ' ' << q.pdfName << '\n';
        reportTime();
        cout.flush();
        if (r != 0) {
            ++failed;
            err << "bqprintprobe: no PDF made (job code " << r << ")\n";
            err.flush();
        }
    }
    return failed;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ProbeSettings settings;
    Request request;
    if (!parseArguments(app.arguments().mid(1), request, settings))
        return 2;
    if (request.help) {
        QTextStream(stdout) << kUsage;
        return 0;
    }
    readProgramConfig(settings.program);
    setSettingsSource(&settings);
    int failed = request.clientLetter && !fetchClientLetter(settings) ? 1 : 0;
    failed += runRequest(request);
    setSettingsSource(nullptr);
    return failed == 0 ? 0 : 1;
}
