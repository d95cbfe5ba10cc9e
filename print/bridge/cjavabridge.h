#pragma once
#include "cstring.h"
#include <QString>
#include <jni.h>

class QLibrary;

// The one owner of the Java virtual machine that runs the report engine.
// The machine is made once per process, on the thread that runs every job,
// and lives until the process ends.
class CJavaBridge
{
public:
    // What load and runJob answer: 0, or why they stopped.
    enum Code {
        Ok = 0,
        // the machine
        NoJvmLibrary = -21,         // no libjvm beside the application nor at JVMPATH
        NoDefaultArgsEntry = -3,    // JNI_GetDefaultJavaVMInitArgs missing
        NoCreateVmEntry = -5,       // JNI_CreateJavaVM missing
        DefaultArgsRefused = -7,
        VmNotCreated = -10,
        // the engine's class and methods
        NoEngineClass = -101,
        NoInit = -102,              // "<init>"()
        NoSetPdfPath = -103,        // "do"(String)
        NoSetXmlPath = -104,        // "if"(String)
        NoSetFolder = -105,         // "a"(String)
        NoReadFile = -106,          // "for"(String)I
        NoWritePdf = -107,          // "a"(III)I
        ReportNotCreated = -108,
        NoPdfPathString = -109,
        NoXmlPathString = -111,
        NoSetMask = -112,           // "if"(I)V
        ReadRefused = -116,         // the engine's read step answered other than 0, 5166 or 5167
        WriteFailed = -117,         // the engine's write step answered non-zero
        NoStart = -120,             // "int"()
        NoHeader = -121,            // "new"()
        NoLayout = -122,            // "for"()
        NoSetKind = -123,           // "a"(I)V
        NoPrepare = -124,           // "if"()
        NoReturnFileString = -130,
        NotLoaded = -99,            // runJob before a successful load
        // a Java exception was thrown by the step named
        ExceptionInInit = -141,
        ExceptionInPdfPath = -142,
        ExceptionInXmlPath = -143,
        ExceptionInFolder = -144,
        ExceptionInMask = -145,
        ExceptionInPrepare = -146,  // "if"()
        ExceptionInInt = -147,
        ExceptionInNew = -148,
        ExceptionInFor = -149,
        ExceptionInKind = -150,
        ExceptionInRead = -151,
        ExceptionInWrite = -152,
        ExceptionInPdfName = -153,
        NoLocalFrame = -154,
    };

    static CJavaBridge &instance();

    int load();
    int runJob(const CString &returnFilePath, bool isSpouse, int kind, int category, int formId, int printMask,
               const QString &outputFolder, CString &pdfName);
    int findJvmLibrary(CString &path);
    int createJavaVM();
    void shutdown();
    void reset();

    bool isLoaded() const { return loaded; }

private:
    CJavaBridge();
    ~CJavaBridge();
    CJavaBridge(const CJavaBridge &) = delete;
    CJavaBridge &operator=(const CJavaBridge &) = delete;

    int startVm();
    int checkEngine();
    bool takeException(const char *step);
    jstring newString(const QString &text);

    // The steps of one job; each answers 0 or the job's code.
    struct EngineMethods;
    jmethodID engineMethod(jclass cls, const char *name, const char *signature);
    int lookUpEngine(EngineMethods &m);
    int makeReport(const EngineMethods &m, jobject &report);
    int passJobSettings(jobject report, const EngineMethods &m, int printMask, const QString &outputFolder);
    int runLayoutSteps(jobject report, jclass cls, int kind);
    int readAndWrite(jobject report, const EngineMethods &m, const CString &returnFilePath, bool isSpouse,
                     int category, int formId);
    int takePdfName(jobject report, jmethodID getPdfName, CString &pdfName);

    QLibrary *library = nullptr;
    bool attached = false;
    JavaVM *vm = nullptr;
    JNIEnv *env = nullptr;
    JavaVMInitArgs initArgs{};
    bool loaded = false;
    bool startFailed = false;   // the machine gave up its start: no second try in this process
    CString classPath;
    CString pdfPath;
    CString xmlPath;
};
