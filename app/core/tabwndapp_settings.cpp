// The user settings of the application object in tb_config.
#include "tabwndapp.h"
#include <QDebug>
#include <QHash>
#include <QVector>
#include <QScreen>

namespace {
// Each kind picks how a row is read and written: Text with path option 0, Path with option 1,
// Color as text but read only when it passes a length check, Int and Bool through their own typed
// calls.
enum class Kind { Text, Path, Color, Int, Bool };

// Exactly one of the three member pointers is set, the one that matches kind. A row with written
// false is loaded by readSettings but skipped by writeSettings; several of those (FontSize,
// BKColor and the window's corner and size) are stored by saveOnClose, and
// CustomizedClientLetter_Ver by setUserInt.
struct SettingDef
{
    const char *key;
    Kind kind;
    bool written; // stored by writeSettings
    CString CT1AppConfig::*text;
    int CT1AppConfig::*number;
    bool CT1AppConfig::*flag;
};

// The macros stringize the member's name, so a row's key is its member's name: TEXT(FontSize,
// false) gives {"FontSize", Kind::Text, false, &CT1AppConfig::FontSize, nullptr, nullptr}.
#define TEXT(k, w) {#k, Kind::Text, w, &CT1AppConfig::k, nullptr, nullptr}
#define PATH(k) {#k, Kind::Path, true, &CT1AppConfig::k, nullptr, nullptr}
#define INT(k, w) {#k, Kind::Int, w, nullptr, &CT1AppConfig::k, nullptr}
#define BOOL(k) {#k, Kind::Bool, true, nullptr, nullptr, &CT1AppConfig::k}

// In the order of reading; writeSettings stores the written ones in the same order.
// LastOpenPath and LastImportPath (members of the application) follow PdfPathSameAsRet.
const SettingDef kSettings[] = {
    TEXT(LeftPaneSize, true),
    {"BKColor", Kind::Color, false, &CT1AppConfig::BKColor, nullptr, nullptr},
    TEXT(FontSize, false),
    INT(LeftX, false), INT(LeftY, false), INT(Width, false), INT(Height, false),
    PATH(RetPath), PATH(RetPdfPath), INT(PdfPathSameAsRet, true),
    TEXT(BusinessName, true), TEXT(BusinessAddr, true), TEXT(BusinessCity, true),
    TEXT(BusinessProv, true), TEXT(BusinessPostcode, true), TEXT(BusinessPhone, true),
    TEXT(BusinessEFileNum, true), TEXT(BusinessEFilePassword, true),
    TEXT(DiscounterCode, true),
    INT(PreAssessment, true), INT(PostAssessment, true), INT(PrntClientLetter, true), INT(SaveBackup, true),
    TEXT(T1013BusiNumber, true), TEXT(T1013BusiName, true), TEXT(T1013GroupID, true), TEXT(T1013GroupName, true),
    TEXT(T1013RepID, true), TEXT(T1013RepFirstName, true), TEXT(T1013RepLastName, true),
    TEXT(T1013MailAddr, true), TEXT(T1013Phone, true), TEXT(T1013Fax, true),
    TEXT(ShowRelMsg, true),
    BOOL(FilingReport), BOOL(CustomizedClientLetter),
    INT(CustomizedClientLetter_Ver, false),
    TEXT(VantrelEmail, true), TEXT(VantrelPswd, true), TEXT(VTFromEmail, true),
};
#undef TEXT
#undef PATH
#undef INT
#undef BOOL
} // namespace

const char *TabWndApp::efileNumKey() const
{
    // With MODEDEBUG set, the EFILE number and password are read from and written to separate
    // rows, so the test values and the real ones never overwrite each other.
    return m_config.MODEDEBUG ? "BusinessEFileNumDbg" : "BusinessEFileNum";
}

const char *TabWndApp::efilePasswordKey() const
{
    return m_config.MODEDEBUG ? "BusinessEFilePasswordDbg" : "BusinessEFilePassword";
}

// The row name of a setting: the test-mode keys replace the two EFILE keys.
static const char *rowName(const SettingDef &d, const char *numKey, const char *pswdKey)
{
    // Compared by content, not by pointer, so any copy of the key string matches.
    if (qstrcmp(d.key, "BusinessEFileNum") == 0)
        return numKey;
    if (qstrcmp(d.key, "BusinessEFilePassword") == 0)
        return pswdKey;
    return d.key;
}

int TabWndApp::readSettings()
{
    // The order of kSettings matters here: Height follows LeftX, LeftY and Width, so
    // applyWindowRule sees all four loaded. The return value is always 0, and the results of the
    // reads are not checked except for the color.
    for (const SettingDef &d : kSettings) {
        const char *name = rowName(d, efileNumKey(), efilePasswordKey());
        switch (d.kind) {
        case Kind::Text: getConfigString(name, m_config.*d.text, 0); break;
        case Kind::Path: getConfigString(name, m_config.*d.text, 1); break;
        case Kind::Color: {
            CString color;
            // A stored color is taken only when the read returns more than 0 and the text is 7
            // characters long; any other value keeps the color already in m_config.
            if (getConfigString(name, color, 0) > 0 && color.length() == 7)
                m_config.*d.text = color;
            break;
        }
        case Kind::Int: getConfigInt(name, m_config.*d.number); break;
        case Kind::Bool: getConfigBool(name, m_config.*d.flag); break;
        }
        if (qstrcmp(d.key, "Height") == 0)
            applyWindowRule();
        // LastOpenPath and LastImportPath are not in kSettings, so they are read here, at their
        // place in the reading order.
        if (qstrcmp(d.key, "PdfPathSameAsRet") == 0) {
            getConfigString("LastOpenPath", LastOpenPath, 1);
            getConfigString("LastImportPath", LastImportPath, 1);
        }
    }
    return 0;
}

void TabWndApp::applyWindowRule()
{
    // Example: with no saved size, a 1920x1080 primary screen and a saved corner of 20,60, the
    // size becomes 1880x960 and the corner is set to 20,60. A saved corner outside m_screenUnion
    // is also moved to 20,60. An empty m_screenUnion contains no point, so then the corner is
    // always reset.
    CT1AppConfig &c = m_config;
    bool computed = false;
    if (c.Width == 0 || c.Height == 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const QRect s = screen ? screen->geometry() : QRect();
        // no saved size: the screen less twice the saved corner
        c.Width = s.width() - 2 * c.LeftX;
        c.Height = s.height() - 2 * c.LeftY;
        computed = true;
    }
    qInfo().noquote() << "left x: " << c.LeftX;
    qInfo().noquote() << "left y: " << c.LeftY;
    if (computed || !m_screenUnion.contains(QPoint(c.LeftX, c.LeftY))) {
        c.LeftX = 20;
        c.LeftY = 60;
    }
    qInfo().noquote() << "read leftpanel " << c.LeftPaneSize;
    qInfo().noquote() << "read fs " << c.FontSize;
}

int TabWndApp::writeSettings()
{
    // Only rows marked written are stored, in table order. The return value is always 0, whatever
    // the individual writes returned.
    for (const SettingDef &d : kSettings) {
        if (!d.written)
            continue;
        const char *name = rowName(d, efileNumKey(), efilePasswordKey());
        switch (d.kind) {
        case Kind::Text:
        // A color is stored as plain text (option 0), the same way it is read.
        case Kind::Color: setConfigString(name, m_config.*d.text, 0); break;
        case Kind::Path: setConfigString(name, m_config.*d.text, 1); break;
        case Kind::Int: setConfigInt(name, m_config.*d.number); break;
        case Kind::Bool: setConfigBool(name, m_config.*d.flag); break;
        }
    }
    return 0;
}

namespace {
// One setting stored on closing.
struct ClosingSetting
{
    // The row name; value is already text, and pathOption is passed to setConfigString as a Path
    // row's option would be (1 for the two paths).
    const char *name;
    QString value;
    int pathOption;
};

// Lists each name=value, so the log keeps the values that were lost, for example "Settings not
// recorded on closing (busy): LastOpenPath=…, LeftX=20".
QString notRecorded(const QString &failure, const QVector<ClosingSetting> &settings)
{
    QStringList values;
    for (const ClosingSetting &s : settings)
        values << QString::fromLatin1(s.name) + QLatin1Char('=') + s.value;
    return QStringLiteral("Settings not recorded on closing (%1): %2").arg(failure, values.join(QStringLiteral(", ")));
}
} // namespace

int TabWndApp::saveOnClose()
{
    qInfo() << "app closing";
    // Nothing is stored after a failed start-up.
    if (!m_db.isOpened() || !m_db.connection().isOpen())
        return 0;
    // QRect's right() is left()+width()-1, so the width is right-left+1: left 20 and right 1899
    // give 1880. Without a main widget, the values loaded by readSettings are stored unchanged.
    if (m_mainWidget) {
        const QRect g = m_mainWidget->geometry();
        m_config.LeftX = g.left();
        m_config.LeftY = g.top();
        m_config.Width = g.right() - g.left() + 1;
        m_config.Height = g.bottom() - g.top() + 1;
    }
    const QVector<ClosingSetting> settings = {
        {"LastOpenPath", LastOpenPath, 1},
        {"LastImportPath", LastImportPath, 1},
        {"LeftPaneSize", m_config.LeftPaneSize, 0},
        {"LeftX", QString::number(m_config.LeftX), 0},
        {"LeftY", QString::number(m_config.LeftY), 0},
        {"Width", QString::number(m_config.Width), 0},
        {"Height", QString::number(m_config.Height), 0},
        {"BKColor", m_config.BKColor, 0},
        {"FontSize", m_config.FontSize, 0},
    };
    // One write with one bounded wait: another program holding the database
    // never holds up the program's end.
    const DbResult written = m_db.writeAtOnce([&settings] {
        for (const ClosingSetting &s : settings)
            setConfigString(s.name, s.value, s.pathOption);
        return true;
    });
    // A failed write is only logged; the database is closed in either case, and the method still
    // returns 0.
    if (!written.ok())
        log(notRecorded(written.reason, settings).toUtf8().constData());
    m_db.close();
    return 0;
}

// A setting's row in kSettings by the names it answers to: its key, and for the
// two EFILE keys their test-mode key as well (answered in test mode only).
struct SettingIndex
{
    // byKey holds every row under its key; byTestKey holds only the two EFILE rows, under their
    // Dbg names.
    QHash<QString, int> byKey;
    QHash<QString, int> byTestKey;
};

static const SettingIndex &settingIndex()
{
    // A function-local static is built once, on first use.
    static const SettingIndex index = [] {
        SettingIndex made;
        for (int i = 0; i < int(sizeof kSettings / sizeof kSettings[0]); ++i) {
            made.byKey.insert(QLatin1String(kSettings[i].key), i);
            // rowName returns a different name only for the two EFILE rows, so only those two are
            // entered in byTestKey.
            const char *testKey = rowName(kSettings[i], "BusinessEFileNumDbg", "BusinessEFilePasswordDbg");
            if (qstrcmp(testKey, kSettings[i].key) != 0)
                made.byTestKey.insert(QLatin1String(testKey), i);
        }
        return made;
    }();
    return index;
}

QString TabWndApp::userSetting(const QString &name) const
{
    // These two are members of the application, not rows of kSettings, so they are answered first.
    if (name == QLatin1String("LastOpenPath"))
        return LastOpenPath;
    if (name == QLatin1String("LastImportPath"))
        return LastImportPath;
    // The EFILE number and password answer to the key they were loaded from as well
    // (the test-mode keys in test mode).
    const SettingIndex &index = settingIndex();
    int row = index.byKey.value(name, -1);
    // In test mode the plain EFILE keys still answer through byKey, and return the same member,
    // which was loaded from the Dbg row.
    if (row < 0 && m_config.MODEDEBUG)
        row = index.byTestKey.value(name, -1);
    if (row < 0)
        return QString();
    const SettingDef &d = kSettings[row];
    switch (d.kind) {
    case Kind::Text:
    case Kind::Path:
    case Kind::Color: return m_config.*d.text;
    case Kind::Int: return QString::number(m_config.*d.number);
    case Kind::Bool: return m_config.*d.flag ? QStringLiteral("1") : QStringLiteral("0");
    }
    // Reached only for a kind outside the enum.
    return QString();
}

bool TabWndApp::setUserInt(const QString &name, int value)
{
    // Only this one name is accepted; any other name returns false and changes nothing.
    if (name != QLatin1String("CustomizedClientLetter_Ver"))
        return false;
    m_config.CustomizedClientLetter_Ver = value;
    // The member is set before the store, so a failed store (a negative result) returns false but
    // leaves the new value in memory.
    return setConfigInt("CustomizedClientLetter_Ver", value) >= 0;
}
