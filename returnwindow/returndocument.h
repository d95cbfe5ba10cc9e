#pragma once
#include <QWidget>

class ActionShowReturn;
class CReturnFile;
class CString;
class QFileInfo;
struct FileStamp;

// What the main window asks of a return window it stacks: its file, its save
// and close, and the commands of the menus and tool bar. Form_Return is the
// one the program makes; the main window sees no other class of it.
class ReturnDocument : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~ReturnDocument() override = default;

    // The Windows-menu action of this window.
    virtual ActionShowReturn *showAction() const = 0;
    virtual CReturnFile *returnFile() const = 0;

    // ---- the return and its file
    virtual void commitCurrentPage() = 0;
    virtual void updateSummary(QString &summary) = 0;
    virtual void showChangedReturn() = 0;
    virtual void setFileInfo(const QFileInfo *fileInfo) = 0;
    virtual QString returnTitle() const = 0;
    virtual QString fullPath() const = 0;
    virtual bool hasFile() const = 0;
    virtual bool hasUnsavedWork() const = 0;
    virtual bool getTaxpayerText(int kind, CString &text) const = 0;
    virtual int saveReturn(QString &path, bool withBackup) = 0;
    virtual const QString &lastSaveError() const = 0;
    virtual bool confirmClose(QString &path) = 0;
    virtual bool writeRecoveryCopy(QString &copy, QString &error, QString *keptApartBecause = nullptr) = 0;
    virtual void takeRecoveredChanges(const FileStamp &original, const FileStamp &copy) = 0;

    // ---- view
    virtual void setFontSize(int points) = 0;
    virtual int fontSize() const = 0;
    virtual bool toggleMaximizeView() = 0;
    virtual void applyBackgroundColor() = 0;

    // ---- items and editing
    virtual void addSlip(int slipType) = 0;
    virtual void addTaxNote() = 0;
    virtual void addForm() = 0;
    virtual int changeFormOrder() = 0;
    virtual void removeSelected() = 0;
    virtual int shareForm() = 0;
    virtual int unshareForm() = 0;
    virtual int shareSlip() = 0;
    virtual int unshareSlip() = 0;

    // ---- validation, filing, printing
    virtual int validateReturn(int edition, bool askWarnings, bool askErrors) = 0;
    virtual void reFileReturn() = 0;
    virtual void unsetReFile() = 0;
    virtual void netfileReturn() = 0;
    virtual void printWithOptions() = 0;
    virtual int showSlipSummary() = 0;
    virtual void fileT183Pad() = 0;
    virtual void fileT1135Online() = 0;
    virtual void fileT1013Online() = 0;
    virtual void sendFormForESignature(int formType) = 0;

    // ---- province, couple and what-if
    virtual void changeProvince() = 0;
    virtual void deCoupleReturn() = 0;
    virtual void optimizeReturn() = 0;
    virtual void taxPlanning() = 0;

signals:
    // The return or its file changed (an edit, a command, a save, a new file
    // name): the holder refreshes its title and modified mark.
    void returnChanged();
};
