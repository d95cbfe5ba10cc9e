// The same facts give the same return in any order of typing. Each row is a file of
// typingorder/: a return typed step by step through the model's own calls, as the
// return window makes them, whose calculated lines (both persons' T1 lines and
// benefit estimates) must equal those of the same facts built at once.
//
// A row, typingorder/<row name>.json:
//   {"title": "what the row shows",
//    "facts": {a description of tools/returnbuilder.h: every fact typed at once},
//    "factSteps": [steps applied to the facts at once, e.g. a slip shared] (optional),
//    "start": {a description: what is typed first},
//    "steps": [the steps typed after it, in their order],
//    "expected": [{line: amount} of self, {line: amount} of the spouse] (optional: figures
//                worked by hand from the form, which both returns must show),
//    "working": ["how the expected figures are worked"] (optional),
//    "expectFail": "why the row still fails" (optional: marks the comparison as an
//                  expected failure, to be removed with the mend that makes it pass)}
// A step is {"do": kind, "person": "self" or "spouse" (self when left out), ...}:
//   "slip"        {"slip": {"type", "fields"}}: a new slip of the person, typed on its page
//   "editSlip"    {"type", "index", "fields"}: the index-th slip of the type typed again
//   "form"        {"form": {"type", "fields", "rows"}}: the form, added first when the person
//                 has none (as the add-form command does), typed on its page
//   "wizard"      {"record": {"type", "fields", "rows"}}: an Express Wizard page typed (type 3
//                 the dependants, 4 the medical expenses; rows are set from the first)
//   "removeRow"   {"type", "row"}: a row of an Express Wizard page's table removed
//   "share", "unshare" {"type", "index"}: the index-th slip of the type shared with the
//                 spouse or un-shared, as the sharing commands do
//   "saveAndOpen" {}: the return saved, and opened again as the program opens it
//   "recalculate" {}: a recalculation with no edit
// A new kind of step is one function and one line of kSteps.
#include "bqtest.h"
#include "creturnfile.h"
#include "formentry.h"
#include "individualtaxdata.h"
#include "returnbuilder.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

namespace {

using File = std::unique_ptr<CReturnFile>;

struct Row
{
    QString name;
    QJsonObject json;
};

QList<Row> rows()
{
    QList<Row> out;
    QDir dir(QStringLiteral(BQ_TYPINGORDER_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        QJsonObject json;
        if (f.open(QIODevice::ReadOnly))
            json = QJsonDocument::fromJson(f.readAll()).object();
        out.append({name.chopped(5), json});
    }
    return out;
}

// ---- the steps

struct StepContext
{
    File &file;
    const QJsonObject &step;
    const QTemporaryDir &dir;
    QString error;

    int personIndex() const
    {
        return step.value(QStringLiteral("person")).toString() == QLatin1String("spouse") ? CReturnFile::kSpouse
                                                                                          : CReturnFile::kSelf;
    }
    // The step's person made current, as the person selector does.
    IndividualTaxData *person()
    {
        file->setCurrentPerson(personIndex());
        return file->currentPerson();
    }
    bool fail(const QString &why)
    {
        error = why;
        return false;
    }
    CTaxData_Form *slip(IndividualTaxData *p)
    {
        const int type = step.value(QStringLiteral("type")).toInt();
        const auto slips = p->slips().withKey(type);
        const int index = step.value(QStringLiteral("index")).toInt();
        return index >= 0 && index < slips.size() ? slips.at(index)->object.get() : nullptr;
    }
};

bool addSlip(StepContext &c)
{
    c.person();
    const QJsonObject slip = c.step.value(QStringLiteral("slip")).toObject();
    FormEntry *entry = c.file->addSlip(slip.value(QStringLiteral("type")).toInt(), 0, 0);
    if (!entry || !entry->object)
        return c.fail(QStringLiteral("slip not made"));
    if (!returnbuilder::typeInto(*entry->object, slip, &c.error))
        return false;
    c.file->recalculate(CTaxData_Form::KindSlip, entry->object.get());
    return true;
}

bool editSlip(StepContext &c)
{
    CTaxData_Form *slip = c.slip(c.person());
    if (!slip)
        return c.fail(QStringLiteral("no such slip"));
    if (!returnbuilder::typeInto(*slip, c.step, &c.error))
        return false;
    c.file->recalculate(CTaxData_Form::KindSlip, slip);
    return true;
}

bool typeForm(StepContext &c)
{
    c.person();
    const QJsonObject form = c.step.value(QStringLiteral("form")).toObject();
    const int type = form.value(QStringLiteral("type")).toInt();
    if (!c.file->hasForm(type)) {
        if (!c.file->addForm(type, 0, true, 0, true))
            return c.fail(QStringLiteral("form not made"));
        c.file->recalculate(-1, nullptr);
    }
    CTaxData_Form *object = c.file->getForm(type, 0, false);
    if (!object)
        return c.fail(QStringLiteral("no such form"));
    if (!returnbuilder::typeInto(*object, form, &c.error))
        return false;
    c.file->recalculate(CTaxData_Form::KindForm, object);
    return true;
}

bool typeWizard(StepContext &c)
{
    CTaxData_Form *record =
        returnbuilder::typeWizardRecord(*c.person(), c.step.value(QStringLiteral("record")).toObject(), &c.error);
    if (!record)
        return false;
    c.file->recalculate(CTaxData_Form::KindOther, record);
    return true;
}

// As the page's table removes a row of slots: the later ones move up, the last is empty.
bool removeRow(StepContext &c)
{
    CTaxData_Form *record = c.person()->findWizardData(c.step.value(QStringLiteral("type")).toInt(), false);
    const int row = c.step.value(QStringLiteral("row")).toInt();
    if (!record || record->rowListCount() < 1 || row < 0 || row >= record->rows().count())
        return c.fail(QStringLiteral("no such row"));
    record->rows().removeAt(row);
    record->rows().append();
    c.file->recalculate(CTaxData_Form::KindOther, record);
    return true;
}

bool share(StepContext &c)
{
    CTaxData_Form *slip = c.slip(c.person());
    if (!slip)
        return c.fail(QStringLiteral("no such slip"));
    c.file->shareSlipWithSpouse(slip, 0);
    c.file->recalculate(CTaxData_Form::KindSlip, slip);
    return true;
}

bool unshare(StepContext &c)
{
    CTaxData_Form *slip = c.slip(c.person());
    if (!slip)
        return c.fail(QStringLiteral("no such slip"));
    c.file->unshareSlip(slip);
    c.file->recalculate(CTaxData_Form::KindSlip, slip);
    return true;
}

bool saveAndOpen(StepContext &c)
{
    const QString path = c.dir.filePath(QStringLiteral("typed.r24"));
    if (c.file->save(path, 1, &c.error) != 0)
        return false;
    int code = -1;
    File read(CReturnFile::load(path, code));
    if (!read || code != 0)
        return c.fail(QStringLiteral("not read, code %1").arg(code));
    read->recalculate(-1, nullptr);
    c.file = std::move(read);
    return true;
}

bool recalculate(StepContext &c)
{
    c.file->recalculate(-1, nullptr);
    return true;
}

struct StepKind
{
    const char *name;
    bool (*run)(StepContext &);
};

const StepKind kSteps[] = {
    {"slip", addSlip},
    {"editSlip", editSlip},
    {"form", typeForm},
    {"wizard", typeWizard},
    {"removeRow", removeRow},
    {"share", share},
    {"unshare", unshare},
    {"saveAndOpen", saveAndOpen},
    {"recalculate", recalculate},
};

// Runs the steps in order; the first that cannot be done gives its reason.
QString runSteps(File &file, const QJsonArray &steps, const QTemporaryDir &dir)
{
    for (int i = 0; i < steps.size(); ++i) {
        const QJsonObject step = steps.at(i).toObject();
        const QString kind = step.value(QStringLiteral("do")).toString();
        const StepKind *found = nullptr;
        for (const StepKind &k : kSteps)
            if (kind == QLatin1String(k.name))
                found = &k;
        StepContext context{file, step, dir, QString()};
        if (!found)
            return QStringLiteral("step %1: no step \"%2\"").arg(i).arg(kind);
        if (!found->run(context))
            return QStringLiteral("step %1 (%2): %3").arg(i).arg(kind, context.error);
    }
    return QString();
}

// A return built from a description, recalculated, and then the steps.
File built(const QJsonObject &description, const QJsonArray &steps, const QTemporaryDir &dir, QString &error)
{
    File file(returnbuilder::build(description, &error));
    if (!file)
        return nullptr;
    returnbuilder::recalculate(*file);
    error = runSteps(file, steps, dir);
    return error.isEmpty() ? std::move(file) : nullptr;
}

// "who line: typed x, at once y" for each line a cent or more apart.
QStringList differences(const QJsonObject &typed, const QJsonObject &atOnce)
{
    QStringList out;
    for (const QString &who : {QStringLiteral("self"), QStringLiteral("spouse")}) {
        const QJsonObject a = typed.value(who).toObject();
        const QJsonObject b = atOnce.value(who).toObject();
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        for (const QString &key : qAsConst(keys))
            if (!a.contains(key) || !b.contains(key) || qAbs(a.value(key).toDouble() - b.value(key).toDouble()) >= 0.005)
                out << QStringLiteral("%1 %2: typed %3, at once %4")
                           .arg(who, key, QString::number(a.value(key).toDouble(), 'f', 2),
                                QString::number(b.value(key).toDouble(), 'f', 2));
    }
    return out;
}

// "who line: got x, worked y" for each worked figure a return does not show.
QStringList missedFigures(const QJsonObject &lines, const QJsonArray &expected, const QString &which)
{
    QStringList out;
    for (int p = 0; p < expected.size(); ++p) {
        const QString who = p == 0 ? QStringLiteral("self") : QStringLiteral("spouse");
        const QJsonObject mine = lines.value(who).toObject();
        const QJsonObject worked = expected.at(p).toObject();
        for (auto it = worked.begin(); it != worked.end(); ++it)
            if (qAbs(mine.value(it.key()).toDouble() - it.value().toDouble()) >= 0.005)
                out << QStringLiteral("%1 (%2) %3: got %4, worked %5")
                           .arg(which, who, it.key(), QString::number(mine.value(it.key()).toDouble(), 'f', 2),
                                QString::number(it.value().toDouble(), 'f', 2));
    }
    return out;
}

} // namespace

class TstTypingOrder : public QObject
{
    Q_OBJECT

private slots:
    void sameLinesWhateverTheOrder_data()
    {
        QTest::addColumn<QJsonObject>("row");
        const QList<Row> all = rows();
        QVERIFY2(!all.isEmpty(), "no rows in " BQ_TYPINGORDER_DIR);
        for (const Row &r : all)
            QTest::newRow(qPrintable(r.name)) << r.json;
    }
    void sameLinesWhateverTheOrder()
    {
        QFETCH(QJsonObject, row);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString error;
        File atOnce = built(row.value(QStringLiteral("facts")).toObject(),
                            row.value(QStringLiteral("factSteps")).toArray(), dir, error);
        QVERIFY2(atOnce, qPrintable(QStringLiteral("facts: ") + error));
        File typed = built(row.value(QStringLiteral("start")).toObject(), row.value(QStringLiteral("steps")).toArray(),
                           dir, error);
        QVERIFY2(typed, qPrintable(QStringLiteral("typed: ") + error));

        const QJsonObject atOnceLines = returnbuilder::calculatedLines(*atOnce);
        const QJsonObject typedLines = returnbuilder::calculatedLines(*typed);
        const QJsonArray expected = row.value(QStringLiteral("expected")).toArray();
        const QStringList worked = missedFigures(atOnceLines, expected, QStringLiteral("at once"));
        QVERIFY2(worked.isEmpty(), qPrintable(worked.join(QLatin1Char('\n'))));

        const QString knownFault = row.value(QStringLiteral("expectFail")).toString();
        if (!knownFault.isEmpty())
            QEXPECT_FAIL("", qPrintable(knownFault), Abort);
        const QStringList apart =
            differences(typedLines, atOnceLines) + missedFigures(typedLines, expected, QStringLiteral("typed"));
        QVERIFY2(apart.isEmpty(), qPrintable(apart.join(QLatin1Char('\n'))));
    }
};

BQ_TEST_MAIN_CORE(TstTypingOrder)
#include "tst_typingorder.moc"
