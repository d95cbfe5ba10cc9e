/*
 * Reads the filing hosts and switches from the settings seam on each call to currentFilingConfig,
 * so a changed setting applies to the next exchange. The run folder, where the exchange log is
 * kept, sits behind a mutex so any thread can set or read it.
 */
#include "filingconfig.h"
#include "settingsseam.h"
#include <QDir>
#include <QMutex>

namespace {
// Guards gRunFolder for every read and write.
QMutex gMutex;
QString gRunFolder;
}

bool isConfigOn(const QString &value)
{
    const QString v = value.trimmed().toLower();
    return v == QLatin1String("1") || v == QLatin1String("true") || v == QLatin1String("yes")
           || v == QLatin1String("on");
}

void setFilingRunFolder(const QString &folder)
{
    QMutexLocker lock(&gMutex);
    gRunFolder = folder;
}

QString filingRunFolder()
{
    QMutexLocker lock(&gMutex);
    // Until setFilingRunFolder stores a non-empty folder, the current directory stands in, so the
    // log path then depends on where the program was started.
    return gRunFolder.isEmpty() ? QDir::currentPath() : gRunFolder;
}

FilingConfig currentFilingConfig()
{
    const SettingsSource *s = settingsSource();
    FilingConfig c;
    c.eolServer = s->configValue(QStringLiteral("EOLSERVER")).trimmed();
    c.netfileServer = s->configValue(QStringLiteral("NETFILESERVER")).trimmed();
    c.t1013Server = s->configValue(QStringLiteral("T1013SERVER")).trimmed();
    c.modeDebug = isConfigOn(s->configValue(QStringLiteral("MODEDEBUG")));
    c.fullLog = isConfigOn(s->configValue(QStringLiteral("FullLog")));
    c.exchangeLogPath = filingRunFolder() + QStringLiteral("/efileresult.txt");
    return c;
}
