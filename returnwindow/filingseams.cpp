/*
 * Routes the return window's three outside dependencies (the filing result dialog, the validation
 * message dialog and the report engine) through replaceable seams. Each seam keeps its replacement
 * in a function-local static. The public run functions call the installed replacement when one is
 * set and otherwise fall back to the real dialog or the Java-backed bridge. Installing an empty
 * runner or a null bridge puts the default back, because each call only checks whether the stored
 * function or pointer is set.
 */
#include "filingseams.h"
#include "cjavabridge.h"
#include "cnetfileresultdlg.h"
#include "dlgvalidationmsgs.h"

namespace {

NetfileOutcome runDefaultResultDialog(const NetfileRequest &request)
{
    // setTexts runs before exec, because exec blocks until the dialog closes.
    CNetfileResultDlg dlg(request.mode, request.returnFile, request.reFile, request.document, request.parent);
    dlg.setTexts(request.summary, request.name);
    dlg.exec();
    NetfileOutcome outcome;
    // the CRA answered: accepted, or rejected with its code; a cancel or a failed
    // exchange leaves the return as it was
    outcome.sent = dlg.filed || !dlg.confirmationText.isEmpty();
    // The remaining fields are copied as the dialog left them once it closed.
    outcome.filed = dlg.filed;
    outcome.confirmation = dlg.confirmationText;
    outcome.message = dlg.messageText;
    outcome.time = dlg.answerTime;
    return outcome;
}

NetfileResultRunner &resultRunner()
{
    // A function-local static exists from first use, whatever order the files' statics start in;
    // an empty std::function means no replacement.
    static NetfileResultRunner runner;
    return runner;
}

void runDefaultValidationDialog(QWidget *parent, const QString &titleA, const QList<ValidationMessageGroup> &listA,
                                bool both, const QString &titleB, const QList<ValidationMessageGroup> &listB)
{
    DlgValidationMsgs dlg(parent);
    dlg.setMessages(titleA, listA, both, titleB, listB);
    // The fixed starting size is set before the modal exec.
    dlg.resize(750, 650);
    dlg.exec();
}

ValidationDialogRunner &validationRunner()
{
    static ValidationDialogRunner runner;
    return runner;
}

// Default bridge: forwards each call unchanged to the CJavaBridge singleton.
class JavaReportBridge : public ReportBridge
{
public:
    int load() override { return CJavaBridge::instance().load(); }
    int runJob(const CString &returnFilePath, bool isSpouse, int kind, int category, int formId, int printMask,
               const QString &outputFolder, CString &pdfName) override
    {
        return CJavaBridge::instance().runJob(returnFilePath, isSpouse, kind, category, formId, printMask,
                                              outputFolder, pdfName);
    }
};

ReportBridge *&installedBridge()
{
    // Returned by reference so setReportBridge can assign through it; starts null, meaning no
    // installed bridge.
    static ReportBridge *bridge = nullptr;
    return bridge;
}

} // namespace

NetfileOutcome runNetfileResultDialog(const NetfileRequest &request)
{
    const NetfileResultRunner &runner = resultRunner();
    // An empty std::function converts to false, so a cleared runner falls through to the real
    // dialog.
    return runner ? runner(request) : runDefaultResultDialog(request);
}

void setNetfileResultRunner(NetfileResultRunner runner)
{
    resultRunner() = std::move(runner);
}

void runValidationDialog(QWidget *parent, const QString &titleA, const QList<ValidationMessageGroup> &listA,
                         bool both, const QString &titleB, const QList<ValidationMessageGroup> &listB)
{
    const ValidationDialogRunner &runner = validationRunner();
    if (runner)
        runner(parent, titleA, listA, both, titleB, listB);
    else
        runDefaultValidationDialog(parent, titleA, listA, both, titleB, listB);
}

void setValidationDialogRunner(ValidationDialogRunner runner)
{
    validationRunner() = std::move(runner);
}

ReportBridge::~ReportBridge() = default;

ReportBridge *reportBridge()
{
    // The default lives for the whole program, so the pointer handed out never dangles; an
    // installed bridge is not owned here and must outlive its use.
    static JavaReportBridge javaBridge;
    ReportBridge *installed = installedBridge();
    return installed ? installed : &javaBridge;
}

void setReportBridge(ReportBridge *bridge)
{
    installedBridge() = bridge;
}
