#pragma once
#include "clientletter.h"
#include "cstring.h"
#include "filestamp.h"
#include "filingrecorder.h"
#include "returndocument.h"
#include "returnfilecode.h"
#include "serviceresult.h"
#include <QList>
#include <QString>
#include <QWidget>

class ActionShowReturn;
class CReturnFile;
class CTaxData_Form;
class FolderView;
class ReturnWindowHost;
class QComboBox;
class QDateTime;
struct FormEntry;
struct PrintChoices;
struct NetfileOutcome;
class QFileInfo;
class QItemSelection;
struct ESignatureReply;
struct SignatureDocument;
struct TemplateFile;
enum class ESignCode;
class QLabel;
class QSplitter;
class QTabWidget;
class BaseTaxPage;
class ValidationMessageGroup;
namespace Ui {
class Form_Return;
}

// The window of one open return: the person selector, the navigation tree and
// the result lines on the left, the pages of the chosen item on the right.
// It owns its return file and a saved copy of it that tells whether the
// return changed since it was loaded or saved.
//
// The main window reaches it through ReturnDocument; the window calls back
// only through its host (ReturnWindowHost), when it was given one.
class Form_Return : public ReturnDocument, public FilingRecorder
{
    Q_OBJECT
public:
    // fileInfo: the return file, or null for a return without a file yet.
    // The window owns the return file from here on.
    Form_Return(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile, ReturnWindowHost *host,
                QWidget *parent, int number, int mode, int fontSize);
    ~Form_Return() override;

    // The Windows-menu action of this window (parent: the main window).
    ActionShowReturn *showAction() const override { return m_action; }
    const QString &name() const { return m_name; }
    CReturnFile *returnFile() const override { return m_return.get(); }
    int number() const { return m_number; }

    // ---- pages and the recalculation road
    int openForm(int force, CTaxData_Form *data);
    void clearFormTabs();
    void refreshPages();
    void refreshTree(bool formsChanged, bool slipsChanged);
    // After the return was changed and recalculated from outside the pages (an
    // Auto-fill import): the open pages, the tree and the result lines show it.
    void showChangedReturn() override;
    void updateSummary(QString &summary) override;
    // The current person's filing state in words ("EFiled and accepted ..."); empty before any filing.
    QString filingStateText() const;
    QLabel *filingStateLabel() const { return m_filingState; }
    // Lets the page being edited commit its field, then recalculates.
    void commitCurrentPage() override;
    int showHelpPage(const QString &url);
    CTaxData_Form *currentForm() const { return m_currentForm; }

    // ---- file of the return
    void setFileInfo(const QFileInfo *fileInfo) override;
    QString returnTitle() const override;
    QString fullPath() const override;
    bool hasFile() const override;
    bool isModified() const;
    // A return never saved (new, coupled, de-coupled, imported) is unsaved work
    // as much as a changed one.
    bool hasUnsavedWork() const override;
    // Records the file and its persons' S.I.N.s in the list of return files:
    // 0 recorded, 99 no file; kNotRecorded when the program's database did not
    // take it (lastRecordFailure says why).
    int recordInReturnList();
    static constexpr int kNotRecorded = 1;
    const QString &lastRecordFailure() const { return m_lastRecordFailure; }
    bool getTaxpayerText(int kind, CString &text) const override;

    // ---- saving and closing
    // Writes the return (first a backup when withBackup, the SaveBackup
    // preference is on and the file exists). Ok on success; otherwise the
    // failure code and why, and the return stays modified. A file changed by another
    // program since this window read or wrote it is replaced only when the
    // user says so (or the return is saved under another name instead).
    ReturnFileResult saveReturn(QString &path, bool withBackup) override;
    // The file of the return as it stood when its contents were read (the
    // window's own file name); a later save checks it is still that file.
    void setFileStamp(const FileStamp &stamp);
    // saveReturn in the older int form (0: saved; else the code's number).
    ReturnFileResult save(bool withBackup);
    // True when the window may close; asks whether to save a return never
    // saved or changed since it was saved.
    bool confirmClose(QString &path) override;
    // Text of the last failed write (empty after a good one).
    const QString &lastSaveError() const override { return m_lastSaveError; }

    // ---- recovery copy: unsaved work kept when the program is ended from outside
    // Writes the return as it stands to its recovery copy (owner-only, whole or
    // not at all, never over the return's own file nor over a file it did not
    // write or load). A return without a file, or one whose copy cannot stand
    // beside it (its folder cannot take it, the name is taken, or another program
    // changed the return since it was opened), goes to a new file
    // "<name>_recovered_<yyyyMMdd-HHmmss>.r24" in the returns folder ("-2", "-3"
    // ... added when that is taken), and keptApartBecause says why it is not
    // beside the return (empty for a return without a file). False with the
    // reason when no copy could be written.
    bool writeRecoveryCopy(QString &copy, QString &error, QString *keptApartBecause = nullptr) override;
    // The window holds the changes of the return's recovery copy (stamped copy),
    // over the file as original stamped it when it was opened: unsaved work until
    // saved, when the copy goes.
    void takeRecoveredChanges(const FileStamp &original, const FileStamp &copy = FileStamp()) override;

    // ---- items and editing
    void goToForm(int formType);
    void addSlip(int slipType);
    void addTaxNote();
    void addForm();
    void addFormOfType(int type);
    int changeFormOrder();
    void removeSelected();
    int shareForm();
    int unshareForm();
    int shareSlip();
    int unshareSlip();

    // ---- validation, filing, printing
    int validateReturn(int edition, bool askWarnings, bool askErrors);
    void reFileReturn();
    bool canReFile();
    void unsetReFile();
    void netfileReturn();
    void printWithOptions();
    // The developer command "Generate Print Files" (it needs no open return),
    // under the wait cursor: the test return when writeTestFile, else the
    // report engine's type tables.
    static void generateReportTypes(bool writeTestFile);
    // Prints through the report engine and offers the PDF for e-signature or
    // e-delivery. 0 when a PDF was written; its path in pdfPath when given.
    int printReturn(int kind, int category, int formType, int formId, int mask, CString *pdfPath);
    // "<folder>/<name without a final .r24>_RF<yyMMddHHmm>.r24"
    static QString reFileCopyPath(const QString &path, const QDateTime &at);
    // The report engine's option bits of the print choices.
    static int printMask(const PrintChoices &choices);
    int showSlipSummary();
    void fileT183Pad();
    void fileT1135Online();
    void fileT1013Online();
    // Shows the T1013 (117) or T1135 (101) form's own checks; the number of errors.
    int checkFormValidation(int edition, int formId);

    // ---- e-signature service (form_return_esign.cpp)
    bool hasVantrelCredentials();
    void sendForEDelivery(int formType, const QString &receiverEmail, const QString &sin, const QString &firstName,
                          const QString &pdfFile);
    void sendForESignature(int formType, bool withDatePosition, const QString &receiverEmail, const QString &sin,
                           const QString &firstName, const QString &pdfFile);
    void querySignatureStatus(int formType);
    void sendFormForESignature(int formType);
    // How a fetch of the customized client letter ended (clientletter.h), with
    // why it failed (none for a failed log-in, which has said why itself).
    using ClientLetterCode = ::ClientLetterCode;
    using ClientLetterResult = ::ClientLetterResult;
    // The folders are made (owner-only) when missing; what an earlier download
    // left is removed first. The PDF and the XML are replaced together or not at all.
    ClientLetterResult fetchCustomizedClientLetter(const QString &pdfFolder, const QString &xmlFolder);
    // Removes what a failed or interrupted download of the template left in its folders.
    static void removeClientLetterLeftovers(const QString &pdfFolder, const QString &xmlFolder);

    // ---- filing record (form_return_filingrecord.cpp)
    Result recordFiling(int formType, bool accepted, const QString &confirmation, const QString &message) override;

    // ---- province, couple and what-if
    void changeProvince();
    void deCoupleReturn();
    void optimizeReturn();
    void taxPlanning();
    // One of returnCommands() (returncommands.cpp).
    void runCommand(const ReturnCommand &command) override;

    // ---- events the pages post, appearance and pane layout
    enum PageEvent {
        EventT1013Representative = 1013,
        EventGoToForm = 1235,
        EventSendT183 = 1831,
        EventT183Status = 1832,
        EventSendRC71 = 1871,
        EventRC71Status = 1872,
        EventBusinessAddress = 1873,
        EventPreparer = 5000,
        EventSpouseAddress = 5001,
    };
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // 0 done, -1 no object, -10 no T1, -100 not a T2125.
    int copyAddressToT2125(int formType, CTaxData_Form *data);
    void setFontSize(int points) override;
    // Collapses the tree pane or restores it; true when it restored it.
    bool toggleMaximizeView() override;
    void applyBackgroundColor() override;
    void applyTheme(bool dark);
    void styleTree(const QString &background, int fontSize, bool dark);
    static QString pageStyleSheet(int fontSize, bool dark);
    // Added after the page style on a dark page, so that typed text shows.
    static QString pageEditorStyle(bool dark);
    void saveSplitterSizes();
    bool restoreSplitterSizes(int leftWidth);

    // Widgets, for the main window's context menus and for tests.
    FolderView *folderView() const;
    QTabWidget *formTabs() const;
    QComboBox *personCombo() const;
    QSplitter *splitter() const;
    const QList<BaseTaxPage *> &openPages() const { return m_pages; }
    // Asked by a page's table before Remove row: a dependant with medical expenses
    // (either person's) takes them along, so the preparer is asked first. Empty: no question.
    Q_INVOKABLE QString rowRemovalQuestion(CTaxData_Form *data, int list, int row) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

public slots:
    void timerTimeout();
    void onFolderViewSelChange(const QItemSelection &selected, const QItemSelection &deselected);
    void onSignalCalc(CTaxData_Form *data, int field);
    void onNavigateToForm(int category, int formType);
    void on_comboBox_currentIndexChanged(int index);

private:
    // Names the forms a change of province removes; false when the user keeps the return.
    bool confirmFormsLeftBehind(int newProvince, bool both);
    void setLeftPaneWidth(int left, int total);
    int neededLeftPaneWidth() const;
    // province, couple and what-if: the tree rebuilt and the current person's T1 opened
    void reopenAfterReturnChange();

    void notAvailable();

    // ---- online form filings (form_return_onlineforms.cpp)
    // False, after the pre-certified version's message, when the service is off.
    bool onlineFilingAvailable(bool available);
    void showFormValidation(const QString &title, const QList<ValidationMessageGroup> &messages);
    // "<run folder>/<return file name><suffix>": a scratch name no filing writes.
    QString scratchFilePath(const char *suffix) const;
    // The current person's name (first, a blank, last) and S.I.N.
    void readFilingTaxpayer(QString &name, QString &sin) const;
    // Runs the form filing dialog; a confirmed filing is saved with its backup.
    bool runFormFiling(int formId, CString &xml, const QString &statusText);
    void saveAfterFiling(const QString &confirmation);
    // After a recalculation: when the shown form left the person's lists, the
    // tabs are cleared and the tree's selection is opened again.
    bool dropVanishedForm();
    // The id of the current person's entry holding data (0 for a tax-wizard record),
    // kNoEntry for none: a new entry whose object took a removed one's address has a new id.
    int entryIdOf(const CTaxData_Form *data) const;
    static constexpr int kNoEntry = -1;
    // Opens what the tree's current item names (pages or a help page).
    void openSelection(int force);
    void modifiedChanged();
    void showFilingState();
    void afterCommandRecalc();
    // The share and unshare commands of the selected form (category 0) or slip (1).
    int changeSharing(int category, bool share);
    FormEntry *sharingSelection(int category, bool share);
    void fillT1013Representative();
    void saveSelection();
    bool saveBeforeClose(QString &path);
    // Before path is replaced: MsgButton::Yes to write it, No to save under
    // another name, Cancel to leave it; Yes at once when it is unchanged.
    int askBeforeReplacing(const QString &path);
    ReturnFileResult saveUnderAnotherName(QString &path);
    void tellNotRecorded(const QString &path);
    void removeRecoveryCopy(const QString &returnPath);
    void logKeptChangesSaved(const QString &path);
    QString returnChangedOnDisk() const;
    bool writeCopyBeside(const QString &beside, QString &failure);
    bool writeCopyInReturnsFolder(QString &copy, QString &failure);
    QString backupPath(const QString &path) const;
    // Re-File (form_return_refile.cpp)
    bool acceptReFileTerms();
    void switchToReFileCopy(const QString &copy);
    // validation of the filing road (form_return_validate.cpp)
    int validateReturn(int edition, bool askWarnings, bool askErrors, bool filing);
    // filing (form_return_netfile.cpp)
    bool filingSeasonOpen();
    bool passesFilingChecks(bool reFile);
    bool confirmFiling(bool reFile);
    // An accepted return sent again as an original: false unless the user insists.
    bool confirmFilingAgain();
    void recordFilingOutcome(const NetfileOutcome &outcome, int taxpayerId);
    // e-signature service (form_return_esign.cpp)
    // Logs in to the e-signature service with the preference's credentials (on
    // an exchange's worker): Ok with the access token in it, else LoginFailed
    // with why, which the window tells once the exchange ended (tellLoginFailure).
    static ESignLogin loginVantrel(const ESignatureClient &client);
    // True when the log-in failed; the preparer is told why.
    bool tellLoginFailure(const ServiceResult<ESignCode> &login);
    QString sendDocument(const SignatureDocument &document, const QString &doing, ESignatureReply &reply);
    // printing (form_return_print.cpp)
    void fetchClientLetterOnce();
    void warnOfDamagedClientLetter();
    QString pdfOutputFolder() const;
    int runReportJob(int kind, int category, int formId, int mask, const QString &folder, CString &pdf);
    void offerAfterPrint(int formType, const QString &pdf, const QString &note = QString());
    QString condensedPrintNote() const;
    ReturnFileResult writeReturn(const QString &path);

    QString m_name;
    CTaxData_Form *m_currentForm = nullptr;
    int m_currentEntryId = kNoEntry; // the entry id of m_currentForm when its pages were made
    bool m_rebuildGuard = false;
    int m_fontSize = 12;
    int m_number = 0;
    int m_mode = -1;
    ActionShowReturn *m_action = nullptr;
    ReturnWindowHost *m_host = nullptr;
    Ui::Form_Return *ui = nullptr;
    std::unique_ptr<CReturnFile> m_return;
    std::unique_ptr<CReturnFile> m_savedCopy;
    QList<BaseTaxPage *> m_pages;
    CString m_folder;
    CString m_fileName;
    QString m_lastSaveError;
    QString m_lastRecordFailure;
    // the file as this window last read or wrote it, and its path
    FileStamp m_fileStamp;
    QString m_stampedPath;
    // the return holds the changes of this file's recovery copy, not yet saved
    QString m_recoveredFrom;
    // the recovery copy beside the return that this window loaded or wrote
    FileStamp m_ownCopyStamp;
    // the recovery copy last written for an ending of the program, which the log names as
    // holding the unsaved changes; empty once a save put them in the return file
    QString m_keptCopy;
    // the return's file was missing when its recovery copy was opened, and not written since
    bool m_absentWhenOpened = false;
    bool m_splitterRestored = false;
    QLabel *m_filingState = nullptr;
    bool m_inCalc = false;
};
