// Takes pictures of the return window over a coupled return for a look at its
// tree, pages and help: the spouse's first slip is shared, then the window is
// shown with the light theme and with a dark background colour. A form with a
// row list is shown at the page of its table; a T778 at each of its pages; each
// spouse's T1032, when the return holds one.
//   bqwindowshots description.json out-folder
#include "basetaxpage.h"
#include "creturnfile.h"
#include "folderview.h"
#include "form_return.h"
#include "formentry.h"
#include "formtypes.h"
#include "individualtaxdata.h"
#include "messages.h"
#include "returnbuilder.h"
#include "tabwndapp.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(60);
    }
}

bool shot(Form_Return &window, const QString &path)
{
    settle();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "failed", qPrintable(path));
    return ok;
}

CReturnFile *load(const QString &description)
{
    QFile file(description);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QString error;
    CReturnFile *rf = returnbuilder::build(QJsonDocument::fromJson(file.readAll()).object(), &error);
    if (!rf) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return nullptr;
    }
    if (rf->isCoupled() && rf->spouse()->slips().count() > 0) {
        rf->setCurrentPerson(CReturnFile::kSpouse);
        rf->shareSlipWithSpouse(rf->spouse()->slips().at(0)->object.get(), 0);
        rf->setCurrentPerson(CReturnFile::kSelf);
    }
    returnbuilder::recalculate(*rf);
    return rf;
}

// Shows the first page that holds a row list, when the form has one.
void showRowListPage(Form_Return &window)
{
    const QList<BaseTaxPage *> &pages = window.openPages();
    for (int i = 0; i < pages.size(); ++i)
        if (pages[i]->rowListEditor(0)) {
            window.formTabs()->setCurrentIndex(i);
            return;
        }
}

// The page shown, its top and, when it scrolls, its end.
bool shootPage(Form_Return &window, const QString &path)
{
    bool ok = shot(window, path + QStringLiteral(".png"));
    auto *scroll = qobject_cast<QScrollArea *>(window.formTabs()->currentWidget());
    if (scroll && scroll->verticalScrollBar()->maximum() > 0) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        ok &= shot(window, path + QStringLiteral("-end.png"));
    }
    return ok;
}

// Each spouse's T1032, when the return holds them: the pensioner's lines and the pension
// transferee's, as the person selector and the tree open them.
bool shootPensionSplit(Form_Return &window, const QString &folder, const QString &theme)
{
    auto *persons = window.findChild<QComboBox *>(QStringLiteral("comboBox"));
    if (!persons)
        return true;
    bool ok = true;
    for (int i = 0; i < persons->count(); ++i) {
        persons->setCurrentIndex(i);
        settle();
        FormEntry *t1032 = window.returnFile()->findFormEntry(FormType::T1032, 0, false);
        if (!t1032)
            continue;
        int category = 0;
        window.folderView()->selectItem(category, t1032->id);
        settle();
        ok &= shootPage(window, QStringLiteral("%1/%2-t1032-%3").arg(folder, theme,
                                                                    i == 0 ? QStringLiteral("self") : QStringLiteral("spouse")));
    }
    persons->setCurrentIndex(0);
    settle();
    return ok;
}

bool takeShots(const QString &description, const QString &folder, const QString &theme, const QString &color)
{
    TabWndApp::instance()->config().BKColor = color;
    std::unique_ptr<CReturnFile> loaded(load(description));
    if (!loaded)
        return false;
    CReturnFile *rf = loaded.get();
    Form_Return window(nullptr, std::move(loaded), nullptr, nullptr, 1, -1, 11);
    // as the main window holds it on a 1280 x 800 screen
    window.resize(1274, 680);
    window.show();
    settle();
    bool ok = true;
    FolderView *tree = window.folderView();
    const QList<FormEntry *> slips = rf->self()->slips().items();
    int category = 1;
    for (FormEntry *e : slips)
        if (e->linkedId > 0)
            tree->selectItem(category, e->id);
    ok &= shot(window, QStringLiteral("%1/%2-shared-slip.png").arg(folder, theme));
    category = 0;
    tree->selectItem(category, rf->findFormEntry(1, 0, false)->id);
    settle();
    // every T1 page, its top and, when it scrolls, its end
    QTabWidget *tabs = window.formTabs();
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QString page = tabs->tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
        ok &= shootPage(window, QStringLiteral("%1/%2-t1-%3").arg(folder, theme, page));
    }
    // the provincial tax form, the T183, the schedules and the statements the return holds
    for (int type : {24, 25, 96, 6, 7, 9, 11, 150, 148, 4, 125, 12, 101, 139, 109, 145, 138, 40, 32, 92, 37}) {
        FormEntry *form = rf->findFormEntry(type, 0, false);
        if (!form)
            continue;
        tree->selectItem(category, form->id);
        settle();
        showRowListPage(window);
        ok &= shot(window, QStringLiteral("%1/%2-form-%3.png").arg(folder, theme).arg(type));
    }
    // the T778, each of its pages (its children and payments first)
    if (FormEntry *t778 = rf->findFormEntry(FormType::T778, 0, false)) {
        tree->selectItem(category, t778->id);
        settle();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            ok &= shot(window, QStringLiteral("%1/%2-form-13-page%3.png").arg(folder, theme).arg(i + 1));
        }
    }
    ok &= shootPensionSplit(window, folder, theme);
    tree->setCurrentItem(tree->root(FolderView::Start));
    ok &= shot(window, QStringLiteral("%1/%2-help.png").arg(folder, theme));
    return ok;
}
} // namespace

int main(int argc, char **argv)
{
    TabWndApp *app = TabWndApp::create(argc, argv);
    if (argc < 3 || app->initialize() != 0) {
        std::fprintf(stderr, "usage: bqwindowshots description.json out-folder\n");
        delete app;
        return 2;
    }
    ScriptedMessages messages;
    setMessageHandler(&messages);
    const QString description = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    bool ok = takeShots(description, folder, QStringLiteral("light"), QString());
    ok &= takeShots(description, folder, QStringLiteral("dark"), QStringLiteral("#202020"));
    delete app;
    return ok ? 0 : 1;
}
