#include "engine/worker/InterpreterReport.h"

#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <array>

int InterpreterReport::pageNumberOf(const QByteArray& line)
{
    static const QByteArray prefix = QByteArrayLiteral("Page ");
    if (!line.startsWith(prefix)) {
        return 0;
    }
    bool isNumber = false;
    const int page = line.mid(prefix.size()).trimmed().toInt(&isNumber);
    return isNumber && page > 0 ? page : 0;
}

bool InterpreterReport::reportsProblems(const QByteArray& report)
{
    // The interpreter's own summary at the end of a run, and its error banner while it runs.
    static const std::array<QByteArray, 4> markers = {
        QByteArrayLiteral("The following errors were encountered"),
        QByteArrayLiteral("The following warnings were encountered"),
        QByteArrayLiteral("errors that were repaired or ignored"),
        QByteArrayLiteral("**** Error"),
    };
    return std::any_of(
        markers.begin(), markers.end(), [&report](const QByteArray& marker) { return report.contains(marker); });
}

QByteArray InterpreterReport::incompleteRewriteNotice(const QByteArray& report)
{
    static const std::array<QByteArray, 3> notices = {
        QByteArrayLiteral("Page drawing error occurred"),
        QByteArrayLiteral("Couldn't initialise file"),
        QByteArrayLiteral("No pages will be processed"),
    };
    const auto said = std::find_if(
        notices.cbegin(), notices.cend(), [&report](const QByteArray& notice) { return report.contains(notice); });
    return said != notices.cend() ? *said : QByteArray();
}

int InterpreterReport::pageWithoutSize(const QByteArray& report)
{
    static const QRegularExpression pageSize(QStringLiteral("/PageSize \\[\\s*([-+.0-9]+)\\s+([-+.0-9]+)\\s*\\]"));
    int lastPageDrawn = 0;
    const QList<QByteArray> lines = report.split('\n');
    for (const QByteArray& line : lines) {
        const int page = pageNumberOf(line);
        if (page > 0) {
            lastPageDrawn = page;
            continue;
        }
        const QRegularExpressionMatch match = pageSize.match(QString::fromLatin1(line));
        if (match.hasMatch() && (match.captured(1).toDouble() <= 0.0 || match.captured(2).toDouble() <= 0.0)) {
            // The interpreter names each page as it starts drawing it, and stopped at the next.
            return lastPageDrawn + 1;
        }
    }
    return 0;
}

QByteArray InterpreterReport::withoutPageLines(const QByteArray& report)
{
    QList<QByteArray> lines = report.split('\n');
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                    [](const QByteArray& line) { return line.trimmed().isEmpty() || pageNumberOf(line) > 0; }),
        lines.end());
    return lines.join('\n');
}
