/*
 * Loads a Java virtual machine from a shared library at run time and drives a report engine class
 * inside it to turn a saved return file into a PDF. load finds the library, starts the machine
 * once per process and checks the engine's methods. runJob then builds one engine object per job
 * and calls its methods in a fixed order, each step running only when the one before returned Ok.
 * Every pending Java exception is logged and cleared by takeException before the next JNI call.
 * The bridge is a process-wide singleton whose machine, environment and library pointers are
 * shared by all these methods; shutdown tears them down and reset forgets them.
 */
#include "cjavabridge.h"
#include "settingsseam.h"
#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLibrary>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <vector>

namespace {

// The engine's entry class in JNI's slash-separated form; checkEngine and lookUpEngine both look
// it up by this name.
const char *const kEngineClass = "a/b/g6";
// Where Debian's default JDK keeps its library whatever its version.
const char *const kStableJvmPath = "/usr/lib/jvm/default-java/lib/server/libjvm.so";
// Local references one job needs at most, with room to spare.
constexpr jint kFrameCapacity = 32;

// Signatures of JNI_GetDefaultJavaVMInitArgs and JNI_CreateJavaVM, which startVm resolves from the
// loaded library at run time instead of linking to them.
typedef jint(JNICALL *GetDefaultArgsFn)(void *);
typedef jint(JNICALL *CreateVmFn)(JavaVM **, void **, void *);

// An empty path is refused before QFileInfo sees it; a link is followed, so a link to a regular
// file also counts.
bool isRegularFile(const QString &path)
{
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isFile();
}

bool configFlag(const QString &key)
{
    // Case and surrounding spaces are ignored: a value of " Yes " becomes "yes" and counts as set;
    // anything outside the four words, empty included, counts as unset.
    const QString v = settingsSource()->configValue(key).trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes")
        || v == QLatin1String("on");
}

// Pops the job's local frame on every way out.
class LocalFrame
{
public:
    // The frame is popped only when PushLocalFrame returned 0, so a failed push leaves the frame
    // stack untouched.
    explicit LocalFrame(JNIEnv *env) : m_env(env), m_pushed(env->PushLocalFrame(kFrameCapacity) == 0) {}
    ~LocalFrame()
    {
        // Popping with nullptr keeps no result, so every local reference made since the push, such
        // as the engine class and the job's strings, is released here.
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }
    bool pushed() const { return m_pushed; }

private:
    JNIEnv *m_env;
    bool m_pushed;
};

// A machine that fails to start ends the process through its exit or abort
// hook. While this thread starts one, the hooks jump back into startVm instead.
thread_local sigjmp_buf *t_startJump = nullptr;

// Both hooks jump only while t_startJump is set on this thread; outside a start they return at
// once and leave the machine to carry on.
void JNICALL onVmExit(jint)
{
    if (sigjmp_buf *jump = t_startJump)
        siglongjmp(*jump, 1);
}

void JNICALL onVmAbort()
{
    if (sigjmp_buf *jump = t_startJump)
        siglongjmp(*jump, 1);
}

// The signals the machine takes over while it starts; a failed start gives them back.
const int kVmSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGPIPE, SIGXFSZ, SIGQUIT,
                          SIGUSR2, SIGHUP, SIGINT, SIGTERM, SIGTRAP};
constexpr size_t kVmSignalCount = sizeof(kVmSignals) / sizeof(kVmSignals[0]);

// Calls create with the hooks armed; false when the machine gave up on its start.
bool createWithinHooks(CreateVmFn create, JavaVM **vm, void **env, JavaVMInitArgs *args, jint &result)
{
    // Saved before create runs, so that the jump-back branch can put back the handlers that were
    // in place before the machine replaced them.
    struct sigaction saved[kVmSignalCount];
    for (size_t i = 0; i < kVmSignalCount; ++i)
        sigaction(kVmSignals[i], nullptr, &saved[i]);
    sigjmp_buf jump;
    // sigsetjmp returns 0 on this first pass and 1 when a hook jumps here; the 1 passed as its
    // second argument also makes the jump restore the signal mask saved now.
    if (sigsetjmp(jump, 1) != 0) {
        // Cleared first so that a later exit or abort from the half-made machine is no longer
        // redirected into this finished frame.
        t_startJump = nullptr;
        for (size_t i = 0; i < kVmSignalCount; ++i)
            sigaction(kVmSignals[i], &saved[i], nullptr);
        return false;
    }
    // Armed only around the create call: the jump buffer lives in this frame and is invalid once
    // the function returns.
    t_startJump = &jump;
    result = create(vm, env, args);
    t_startJump = nullptr;
    // true only says create came back on its own; its jint result, which may still report an
    // error, is left for startVm to judge.
    return true;
}

// One required engine method for checkEngine: its name, its JNI signature and the code returned
// when its lookup fails.
struct MethodSpec
{
    const char *name;
    const char *signature;
    int missingCode;
};

} // namespace

CJavaBridge &CJavaBridge::instance()
{
    // One bridge per process, made on first call; its destructor runs at program exit.
    static CJavaBridge bridge;
    return bridge;
}

CJavaBridge::CJavaBridge() = default;

// The machine may still run: the library is neither unloaded nor the machine destroyed.
CJavaBridge::~CJavaBridge()
{
    delete library;
}

int CJavaBridge::load()
{
    // After a full success later calls cost nothing; loaded is set only after both the start and
    // the check passed.
    if (loaded)
        return Ok;
    // The machine is made once; after a failed check only the checks run again.
    if (!vm) {
        // Read only while no machine exists: once it is started these members are not read again,
        // and every job uses the values taken here.
        pdfPath = settingsSource()->configValue(QStringLiteral("PDFPATH"));
        xmlPath = settingsSource()->configValue(QStringLiteral("XMLPATH"));
        classPath = settingsSource()->configValue(QStringLiteral("JAVACLASSPATH"));
        CString path;
        const int found = findJvmLibrary(path);
        if (found != Ok)
            return found;
        // A library already made for the same file is kept; a different path replaces it, so a
        // retry after, for example, a missing entry point picks up a changed JVMPATH.
        if (!library || library->fileName() != path) {
            delete library;
            library = new QLibrary(path);
        }
    }
    const int r = createJavaVM();
    if (r == Ok)
        loaded = true;
    return r;
}

int CJavaBridge::findJvmLibrary(CString &path)
{
    // Search order: a runtime bundled one folder above the program's own, then the JVMPATH
    // setting, then the fixed default. A JVMPATH that is set but names no regular file fails with
    // NoJvmLibrary without trying the default.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/../jre/lib/server/libjvm.so");
    if (isRegularFile(beside)) {
        path = QFileInfo(beside).absoluteFilePath();
        return Ok;
    }
    QString configured = settingsSource()->configValue(QStringLiteral("JVMPATH")).trimmed();
    if (configured.isEmpty())
        configured = QString::fromLatin1(kStableJvmPath);
    if (isRegularFile(configured)) {
        path = configured;
        return Ok;
    }
    return NoJvmLibrary;
}

int CJavaBridge::createJavaVM()
{
    if (!vm) {
        const int r = startVm();
        if (r != Ok)
            return r;
    }
    return checkEngine();
}

int CJavaBridge::startVm()
{
    // Once a start was abandoned through a hook, every later call fails at once; nothing here
    // clears startFailed, not even reset.
    if (startFailed)
        return VmNotCreated;
    if (!library)
        return NoJvmLibrary;
    auto getDefaultArgs = reinterpret_cast<GetDefaultArgsFn>(library->resolve("JNI_GetDefaultJavaVMInitArgs"));
    if (!getDefaultArgs) {
        std::fputs("JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.\n", stderr);
        return NoDefaultArgsEntry;
    }
    auto createVm = reinterpret_cast<CreateVmFn>(library->resolve("JNI_CreateJavaVM"));
    if (!createVm) {
        std::fputs("JVM library did not contain JNI_CreateJavaVM entry point.\n", stderr);
        return NoCreateVmEntry;
    }
    // The structure is zeroed and given the requested version before the defaults call fills it; a
    // nonzero answer means the library refuses that version.
    initArgs = JavaVMInitArgs{};
    initArgs.version = JNI_VERSION_1_2;
    if (getDefaultArgs(&initArgs) != 0)
        return DefaultArgsRefused;

    // The options are sized to their text: a class path has no length limit.
    QByteArray classPathOption = QByteArrayLiteral("-Djava.class.path=") + classPath.toUtf8();
    QByteArray headlessOption = QByteArrayLiteral("-Djava.awt.headless=true");
    QByteArray exitOption = QByteArrayLiteral("exit");
    QByteArray abortOption = QByteArrayLiteral("abort");
    // SIGTERM, SIGHUP and SIGINT stay the program's: they keep unsaved returns
    QByteArray signalsOption = QByteArrayLiteral("-Xrs");
    // Five options: class path, headless mode, the exit and abort hooks passed through extraInfo
    // as JNI defines for those two names, and -Xrs. With ignoreUnrecognized false, any option the
    // machine does not know makes creation fail.
    JavaVMOption options[5];
    options[0].optionString = classPathOption.data();
    options[0].extraInfo = nullptr;
    options[1].optionString = headlessOption.data();
    options[1].extraInfo = nullptr;
    options[2].optionString = exitOption.data();
    options[2].extraInfo = reinterpret_cast<void *>(&onVmExit);
    options[3].optionString = abortOption.data();
    options[3].extraInfo = reinterpret_cast<void *>(&onVmAbort);
    options[4].optionString = signalsOption.data();
    options[4].extraInfo = nullptr;
    initArgs.version = JNI_VERSION_1_2;
    initArgs.nOptions = 5;
    initArgs.options = options;
    initArgs.ignoreUnrecognized = JNI_FALSE;

    JavaVM *madeVm = nullptr;
    void *madeEnv = nullptr;
    jint created = JNI_ERR;
    const bool returned = createWithinHooks(createVm, &madeVm, &madeEnv, &initArgs, created);
    initArgs.options = nullptr;   // the option texts live on this frame only
    if (!returned) {
        // a machine that gave up part way cannot be made again in this process
        startFailed = true;
        std::fputs("The Java virtual machine could not start; printing needs a restart of the program.\n", stderr);
        return VmNotCreated;
    }
    // create may return and still fail; both out-pointers must also be filled for the machine and
    // its environment to be kept.
    if (created != 0 || !madeVm || !madeEnv)
        return VmNotCreated;
    vm = madeVm;
    env = static_cast<JNIEnv *>(madeEnv);
    return Ok;
}

// True when a Java exception was pending: it goes to the log and is cleared.
bool CJavaBridge::takeException(const char *step)
{
    if (!env->ExceptionCheck())
        return false;
    jthrowable thrown = env->ExceptionOccurred();
    // Cleared before any further JNI call, since FindClass and CallObjectMethod below must not run
    // with an exception pending.
    env->ExceptionClear();
    QString text = QStringLiteral("(no description)");
    jclass throwableClass = env->FindClass("java/lang/Throwable");
    jmethodID toString = throwableClass ? env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;") : nullptr;
    jstring described = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
    // If toString itself throws, that second exception is cleared too and the log keeps "(no
    // description)" rather than leaving it pending for the caller.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        described = nullptr;
    }
    if (described) {
        const jchar *chars = env->GetStringChars(described, nullptr);
        if (chars) {
            text = QString::fromUtf16(reinterpret_cast<const char16_t *>(chars), env->GetStringLength(described));
            env->ReleaseStringChars(described, chars);
        }
        // Every local reference made here is deleted, since takeException can run many times
        // inside one job's frame of limited capacity.
        env->DeleteLocalRef(described);
    }
    if (throwableClass)
        env->DeleteLocalRef(throwableClass);
    env->DeleteLocalRef(thrown);
    qWarning().noquote() << "report engine:" << step << "threw" << text;
    return true;
}

jstring CJavaBridge::newString(const QString &text)
{
    // The QString's UTF-16 units go straight into a Java string with no conversion; null comes
    // back when creation threw, the exception already logged.
    jstring s = env->NewString(reinterpret_cast<const jchar *>(text.utf16()), jsize(text.size()));
    if (takeException("making a string"))
        return nullptr;
    return s;
}

int CJavaBridge::checkEngine()
{
    // checkEngine needs its own frame because it runs at load time, outside any job; the class
    // reference is released when it returns.
    LocalFrame frame(env);
    if (!frame.pushed()) {
        takeException("local frame");
        return NoLocalFrame;
    }
    jclass cls = env->FindClass(kEngineClass);
    if (!cls) {
        takeException("finding the engine class");
        return NoEngineClass;
    }
    // The first missing method ends the check with that method's own code, for example
    // NoSetXmlPath when "if(String)" is absent.
    const MethodSpec checked[] = {
        {"<init>", "()V", NoInit},
        {"do", "(Ljava/lang/String;)V", NoSetPdfPath},
        {"if", "(Ljava/lang/String;)V", NoSetXmlPath},
        {"a", "(Ljava/lang/String;)V", NoSetFolder},
    };
    for (const MethodSpec &m : checked) {
        if (!env->GetMethodID(cls, m.name, m.signature)) {
            takeException(m.name);
            return m.missingCode;
        }
    }
    // looked up without a check
    env->GetMethodID(cls, "for", "(Ljava/lang/String;)I");
    // Any error from the lookup above is only logged and cleared; a missing method does not fail
    // the check and is reported later by lookUpEngine as NoReadFile or NoWritePdf.
    takeException("for");
    env->GetMethodID(cls, "a", "(III)I");
    takeException("a");
    return Ok;
}

// The engine's methods a job calls by the ids looked up for it.
struct CJavaBridge::EngineMethods
{
    // A local reference, valid only inside the job's frame in runJob; the method ids are looked up
    // through it for one job.
    jclass cls = nullptr;
    jmethodID init = nullptr;
    jmethodID setPdfPath = nullptr;
    jmethodID setXmlPath = nullptr;
    jmethodID setFolder = nullptr;
    jmethodID getPdfName = nullptr;   // optional: older engines lack it
    jmethodID setMask = nullptr;
    jmethodID readFile = nullptr;
    jmethodID writePdf = nullptr;
};

int CJavaBridge::runJob(const CString &returnFilePath, bool isSpouse, int kind, int category, int formId,
                        int printMask, const QString &outputFolder, CString &pdfName)
{
    // Requires a successful load(); env is the environment that startVm received from the machine.
    if (!loaded || !env)
        return NotLoaded;
    // The class, the report and all strings the steps make share this frame and are released
    // together.
    LocalFrame frame(env);
    if (!frame.pushed()) {
        takeException("local frame");
        return NoLocalFrame;
    }
    EngineMethods m;
    jobject report = nullptr;
    // Each step runs only while r is Ok, so the first failure's code is returned and later steps
    // are skipped; pdfName is touched only by the last step.
    int r = lookUpEngine(m);
    if (r == Ok)
        r = makeReport(m, report);
    if (r == Ok)
        r = passJobSettings(report, m, printMask, outputFolder);
    if (r == Ok)
        r = runLayoutSteps(report, m.cls, kind);
    if (r == Ok)
        r = readAndWrite(report, m, returnFilePath, isSpouse, category, formId);
    if (r == Ok)
        r = takePdfName(report, m.getPdfName, pdfName);
    return r;
}

jmethodID CJavaBridge::engineMethod(jclass cls, const char *name, const char *signature)
{
    // A missing method raises NoSuchMethodError, which is logged under the method's name and
    // cleared so the caller can return its own code.
    jmethodID id = env->GetMethodID(cls, name, signature);
    if (!id)
        takeException(name);
    return id;
}

// The entry class and the methods every job calls, in the engine's order.
int CJavaBridge::lookUpEngine(EngineMethods &m)
{
    m.cls = env->FindClass(kEngineClass);
    if (!m.cls) {
        takeException("finding the engine class");
        return NoEngineClass;
    }
    // "a" and "if" each name several overloads, so the signature alone tells these lookups apart.
    if (!(m.init = engineMethod(m.cls, "<init>", "()V")))
        return NoInit;
    if (!(m.setPdfPath = engineMethod(m.cls, "do", "(Ljava/lang/String;)V")))
        return NoSetPdfPath;
    if (!(m.setXmlPath = engineMethod(m.cls, "if", "(Ljava/lang/String;)V")))
        return NoSetXmlPath;
    if (!(m.setFolder = engineMethod(m.cls, "a", "(Ljava/lang/String;)V")))
        return NoSetFolder;
    // A failed lookup here clears the exception without logging it and leaves the id null, which
    // takePdfName treats as nothing to read.
    m.getPdfName = env->GetMethodID(m.cls, "a", "()Ljava/lang/String;");
    if (!m.getPdfName)
        env->ExceptionClear();
    if (!(m.setMask = engineMethod(m.cls, "if", "(I)V")))
        return NoSetMask;
    if (!(m.readFile = engineMethod(m.cls, "for", "(Ljava/lang/String;)I")))
        return NoReadFile;
    if (!(m.writePdf = engineMethod(m.cls, "a", "(III)I")))
        return NoWritePdf;
    return Ok;
}

int CJavaBridge::makeReport(const EngineMethods &m, jobject &report)
{
    // An exception in the constructor takes precedence; a null object with nothing thrown gives
    // ReportNotCreated.
    report = env->NewObject(m.cls, m.init);
    if (takeException("<init>"))
        return ExceptionInInit;
    return report ? Ok : ReportNotCreated;
}

// The folders, the mask and the engine's preparation, in the engine's order.
int CJavaBridge::passJobSettings(jobject report, const EngineMethods &m, int printMask, const QString &outputFolder)
{
    // Looked up first, so an engine without the preparation method fails before any setter has
    // been called on the report.
    const jmethodID prepare = engineMethod(m.cls, "if", "()V");
    if (!prepare)
        return NoPrepare;
    jstring pdf = newString(pdfPath);
    if (!pdf)
        return NoPdfPathString;
    env->CallVoidMethod(report, m.setPdfPath, pdf);
    if (takeException("do"))
        return ExceptionInPdfPath;
    jstring xml = newString(xmlPath);
    if (!xml)
        return NoXmlPathString;
    env->CallVoidMethod(report, m.setXmlPath, xml);
    if (takeException("if(String)"))
        return ExceptionInXmlPath;

    QString folder = outputFolder;
    // An empty outputFolder falls back to the RetPdfPath user setting; if that is empty too, an
    // empty string is passed to the engine.
    if (folder.isEmpty())
        folder = settingsSource()->userSetting(QStringLiteral("RetPdfPath"));
    jstring folderString = newString(folder);
    // A string that could not be made shares ExceptionInFolder with a throw from the setter,
    // unlike the PDF and XML paths, which have their own codes.
    if (!folderString)
        return ExceptionInFolder;
    env->CallVoidMethod(report, m.setFolder, folderString);
    if (takeException("a(String)"))
        return ExceptionInFolder;

    env->CallVoidMethod(report, m.setMask, jint(printMask));
    if (takeException("if(int)"))
        return ExceptionInMask;
    env->CallVoidMethod(report, prepare);
    if (takeException("if()"))
        return ExceptionInPrepare;
    return Ok;
}

// "int", "new" unless a header is printed, "for", and the kind when not 0.
int CJavaBridge::runLayoutSteps(jobject report, jclass cls, int kind)
{
    const jmethodID start = engineMethod(cls, "int", "()V");
    if (!start)
        return NoStart;
    env->CallVoidMethod(report, start);
    if (takeException("int"))
        return ExceptionInInt;
    if (!configFlag(QStringLiteral("PrintHeader"))) {
        const jmethodID header = engineMethod(cls, "new", "()V");
        if (!header)
            return NoHeader;
        env->CallVoidMethod(report, header);
        if (takeException("new"))
            return ExceptionInNew;
    }
    const jmethodID layout = engineMethod(cls, "for", "()V");
    if (!layout)
        return NoLayout;
    env->CallVoidMethod(report, layout);
    if (takeException("for()"))
        return ExceptionInFor;
    // kind 0 skips the a(int) lookup entirely, so an engine without that method still serves such
    // jobs.
    if (kind != 0) {
        const jmethodID setKind = engineMethod(cls, "a", "(I)V");
        if (!setKind)
            return NoSetKind;
        env->CallVoidMethod(report, setKind, jint(kind));
        if (takeException("a(int)"))
            return ExceptionInKind;
    }
    return Ok;
}

// The engine reads the saved return and writes the PDF.
int CJavaBridge::readAndWrite(jobject report, const EngineMethods &m, const CString &returnFilePath, bool isSpouse,
                              int category, int formId)
{
    jstring file = newString(returnFilePath);
    if (!file)
        return NoReturnFileString;
    const jint readResult = env->CallIntMethod(report, m.readFile, file);
    if (takeException("for(String)"))
        return ExceptionInRead;
    qInfo().noquote() << "read data: " << readResult;
    // Only 0 and the two listed codes let the job go on to write; any other result, logged above,
    // ends it with ReadRefused.
    if (readResult != 0 && readResult != 5166 && readResult != 5167)
        return ReadRefused;

    const jint writeResult =
        env->CallIntMethod(report, m.writePdf, jint(isSpouse ? 1 : 0), jint(category), jint(formId));
    if (takeException("a(int,int,int)"))
        return ExceptionInWrite;
    qInfo().noquote() << "write data: " << writeResult;
    return writeResult != 0 ? WriteFailed : Ok;
}

// The name of the PDF written, when the engine tells it; left as it was otherwise.
int CJavaBridge::takePdfName(jobject report, jmethodID getPdfName, CString &pdfName)
{
    if (!getPdfName)
        return Ok;
    jstring name = static_cast<jstring>(env->CallObjectMethod(report, getPdfName));
    if (takeException("a()"))
        return ExceptionInPdfName;
    if (!name)
        return Ok;
    const jchar *chars = env->GetStringChars(name, nullptr);
    // A failed read of the characters is logged but still counts as Ok, since the PDF itself was
    // already written.
    if (!chars) {
        takeException("reading the PDF name");
        return Ok;
    }
    pdfName = QString::fromUtf16(reinterpret_cast<const char16_t *>(chars), env->GetStringLength(name));
    env->ReleaseStringChars(name, chars);
    return Ok;
}

void CJavaBridge::shutdown()
{
    // Detaches only when attached is set, then destroys the machine before its library is
    // unloaded, since the machine's code lives in that library.
    if (vm) {
        if (attached)
            vm->DetachCurrentThread();
        vm->DestroyJavaVM();
    }
    if (library) {
        library->unload();
        delete library;
    }
    // reset nulls library, so the destructor's later delete does nothing; startFailed and the
    // configured paths survive.
    reset();
}

void CJavaBridge::reset()
{
    // reset releases nothing itself; it only forgets the pointers and marks the bridge unloaded,
    // so the next load starts over.
    library = nullptr;
    vm = nullptr;
    env = nullptr;
    attached = false;
    loaded = false;
}
