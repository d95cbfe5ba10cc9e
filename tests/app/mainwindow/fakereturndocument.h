#pragma once
// Stand-ins for the return window and for the main window's return-file
// service: every operation the main window calls is recorded in fakeCalls() as
// "name(args)". Per window, dynamic properties steer the answers: "modified"
// (bool), "hasFile" (bool, default true), "title" (text), "sin" (text, the
// current person's social insurance number).
#include "returndocument.h"
#include "returnfiles.h"
#include <QStringList>
#include <memory>

class ReturnWindowHost;

QStringList &fakeCalls();

class FakeReturnDocument : public ReturnDocument
{
public:
    FakeReturnDocument(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile, ReturnWindowHost *host,
                       QWidget *parent, int number, int mode, int fontSize);
    ~FakeReturnDocument() override;

    ActionShowReturn *showAction() const override { return m_action; }
    CReturnFile *returnFile() const override { return m_return.get(); }

    void commitCurrentPage() override;
    void updateSummary(QString &summary) override;
    void showChangedReturn() override;
    void setFileInfo(const QFileInfo *fileInfo) override;
    QString returnTitle() const override;
    QString fullPath() const override;
    bool hasFile() const override;
    bool hasUnsavedWork() const override;
    bool getTaxpayerText(int kind, CString &text) const override;
    ReturnFileResult saveReturn(QString &path, bool withBackup) override;
    const QString &lastSaveError() const override { return m_lastSaveError; }
    bool confirmClose(QString &path) override;
    bool writeRecoveryCopy(QString &copy, QString &error, QString *keptApartBecause = nullptr) override;
    void takeRecoveredChanges(const FileStamp &original, const FileStamp &copy) override;

    void setFontSize(int points) override;
    int fontSize() const { return m_fontSize; }
    bool toggleMaximizeView() override;
    void applyBackgroundColor() override;

    // Recorded as "runCommand(<the command's action name>)".
    void runCommand(const ReturnCommand &command) override;

private:
    QString m_name;
    int m_fontSize;
    ReturnWindowHost *m_host;
    std::unique_ptr<CReturnFile> m_return;
    ActionShowReturn *m_action = nullptr;
    QString m_lastSaveError;
};

// Makes FakeReturnDocuments; each return-file command records its call.
class FakeReturnFiles : public ReturnFiles
{
public:
    ReturnDocument *makeWindow(const QFileInfo *fileInfo, std::unique_ptr<CReturnFile> returnFile,
                               ReturnWindowHost *host, QWidget *parent, int number, int mode, int fontSize) override;
    void actionNewReturn() override;
    void actionOpenReturn() override;
    void on_actionImport_Prior_Year_s_Return_triggered() override;
    void actionSaveReturn() override;
    void on_actionSave_Return_As_triggered() override;
    void on_actionCouple_Returns_2to1_triggered() override;
    void on_actionFind_Return_Files_triggered() override;
    void on_actionFind_Returns_Not_Filed_Online_triggered() override;
    void openReturnFile(const QString &path) override;
    void importPriorYearReturn(const QString &path) override;
    // Saves nothing: the page keeps its unsaved work.
    ReturnFileResult saveReturn(ReturnDocument *page, bool askName) override;
};
