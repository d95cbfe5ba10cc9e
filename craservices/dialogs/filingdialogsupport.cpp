/*
 * Helpers shared by the filing dialogs. They convert request variables to template variables, find
 * the log files through the application, add filing records, and turn plain text into HTML.
 */
#include "filingdialogsupport.h"
#include "filingconfig.h"
#include "tabwndapp.h"

TemplateVars toTemplateVars(const QMap<QString, QString> &vars)
{
    TemplateVars out;
    for (auto it = vars.cbegin(); it != vars.cend(); ++it)
        out.insert(it.key().toUtf8(), CString(it.value()));
    return out;
}

CString efileLogPath(bool result)
{
    CString path;
    // Without an application instance, the path falls back to efileresult.txt or efilelog.txt in
    // the filing run folder.
    if (TabWndApp *app = TabWndApp::instance())
        app->efileLogPath(path, result);
    else
        path = filingRunFolder() + (result ? QStringLiteral("/efileresult.txt") : QStringLiteral("/efilelog.txt"));
    return path;
}

void appendFilingRecord(const QString &name, const QString &result, const QString &confirmation,
                        const QString &message)
{
    if (TabWndApp *app = TabWndApp::instance())
        app->appendFilingRecord(name, result, confirmation, message);
}

QString plainToHtml(const QString &text)
{
    // Escaping comes first so the inserted <br/> tags survive. CR-LF is replaced before a lone LF,
    // so one line break gives one tag, not two.
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1String("\r\n"), QLatin1String("<br/>"));
    html.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return html;
}
