#pragma once
// A stand-in for the return window: every operation the main window calls is
// recorded in fakeCalls() as "name(args)". Per window, dynamic properties steer
// the answers: "modified" (bool), "hasFile" (bool, default true), "title" (text),
// "sin" (text, the current person's social insurance number).
#include "returndocument.h"
#include <QStringList>

class ReturnWindowHost;

QStringList &fakeCalls();

class FakeReturnDocument : public ReturnDocument
{
public:
    FakeReturnDocument(const QFileInfo *fileInfo, CReturnFile *returnFile, ReturnWindowHost *host, QWidget *parent,
                       int number, int mode, int fontSize);
    ~FakeReturnDocument() override;
    // Makes fakes in place of the return window for MainWindow::setDocumentMaker.
    static ReturnDocument *make(const QFileInfo *fileInfo, CReturnFile *returnFile, ReturnWindowHost *host,
                                QWidget *parent, int number, int mode, int fontSize);

    ActionShowReturn *showAction() const override { return m_action; }
    CReturnFile *returnFile() const override { return m_return; }

    void commitCurrentPage() override;
    void updateSummary(QString &summary) override;
    void showChangedReturn() override;
    void setFileInfo(const QFileInfo *fileInfo) override;
    QString returnTitle() const override;
    QString fullPath() const override;
    bool hasFile() const override;
    bool hasUnsavedWork() const override;
    bool getTaxpayerText(int kind, CString &text) const override;
    int saveReturn(QString &path, bool withBackup) override;
    const QString &lastSaveError() const override { return m_lastSaveError; }
    bool confirmClose(QString &path) override;
    bool writeRecoveryCopy(QString &copy, QString &error, QString *keptApartBecause = nullptr) override;
    void takeRecoveredChanges(const FileStamp &original, const FileStamp &copy) override;

    void setFontSize(int points) override;
    int fontSize() const override { return m_fontSize; }
    bool toggleMaximizeView() override;
    void applyBackgroundColor() override;

    void addSlip(int slipType) override;
    void addTaxNote() override;
    void addForm() override;
    int changeFormOrder() override;
    void removeSelected() override;
    int shareForm() override;
    int unshareForm() override;
    int shareSlip() override;
    int unshareSlip() override;

    int validateReturn(int edition, bool askWarnings, bool askErrors) override;
    void reFileReturn() override;
    void unsetReFile() override;
    void netfileReturn() override;
    void printWithOptions() override;
    int showSlipSummary() override;
    void fileT183Pad() override;
    void fileT1135Online() override;
    void fileT1013Online() override;
    void sendFormForESignature(int formType) override;

    void changeProvince() override;
    void deCoupleReturn() override;
    void optimizeReturn() override;
    void taxPlanning() override;

private:
    QString m_name;
    int m_fontSize;
    ReturnWindowHost *m_host;
    CReturnFile *m_return;
    ActionShowReturn *m_action = nullptr;
    QString m_lastSaveError;
};
