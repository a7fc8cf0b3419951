#include "worker/CopyComparison.h"

#include "worker/InkCoverage.h"
#include "worker/PopplerDocument.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {
    using Finding = CopyComparison::Finding;

    // Page sizes are written with fractions; a point either way is the same paper.
    constexpr double sizeToleranceInPoints = 1.0;

    /**
     * Whether two sizes are the same paper, whichever way up: the interpreter may turn a page whose
     * text runs sideways, which changes how it stands, not how large it is.
     */
    bool sameSize(const QSizeF& first, const QSizeF& second)
    {
        const auto fits = [](const QSizeF& a, const QSizeF& b) {
            return std::abs(a.width() - b.width()) <= sizeToleranceInPoints
                && std::abs(a.height() - b.height()) <= sizeToleranceInPoints;
        };
        return fits(first, second) || fits(first, second.transposed());
    }

    /** Opens each document with Poppler the first time it is asked for. */
    class SecondReader final
    {
    public:
        SecondReader(
            const QString& source, const QString& sourcePassword, const QString& copy, const QString& copyPassword)
            : m_source(source, sourcePassword)
            , m_copy(copy, copyPassword)
        {
        }

        bool readsBoth() const { return m_source.isOpen() && m_copy.isOpen(); }
        const PopplerDocument& source() const { return m_source; }
        const PopplerDocument& copy() const { return m_copy; }

        /** Whether the second reader sees something on page index of the source and nothing on the copy's. */
        bool copyLosesInk(int index) const
        {
            if (!m_source.isOpen() || !m_source.pageShowsInk(index)) {
                return false;
            }
            return index >= m_copy.pageCount() || !m_copy.pageShowsInk(index);
        }

    private:
        PopplerDocument m_source;
        PopplerDocument m_copy;
    };

    std::optional<Finding> firstResizedPage(const SecondReader& reader)
    {
        if (!reader.readsBoth()) {
            return std::nullopt;
        }
        const int pages = std::min(reader.source().pageCount(), reader.copy().pageCount());
        for (int index = 0; index < pages; ++index) {
            const QSizeF sourceSize = reader.source().pageSize(index);
            const QSizeF copySize = reader.copy().pageSize(index);
            if (!sameSize(sourceSize, copySize)) {
                Finding finding;
                finding.kind = Finding::Kind::PageResized;
                finding.page = index + 1;
                finding.sourceSize = sourceSize;
                finding.copySize = copySize;
                return finding;
            }
        }
        return std::nullopt;
    }

    Finding emptied(int index, bool secondReaderOnly)
    {
        Finding finding;
        finding.kind = Finding::Kind::PageEmptied;
        finding.page = index + 1;
        finding.seenBySecondReaderOnly = secondReaderOnly;
        return finding;
    }

    /**
     * The first page that shows something in the source, to either reader, and nothing in the copy. The
     * copy is drawn first: where each of its pages shows something to the interpreter, only pages the
     * source has beyond them can have been emptied, and drawing those costs nothing when there are none.
     */
    std::optional<Finding> firstEmptiedPage(const QString& source, const QString& sourcePassword, const QString& copy,
        const QString& copyPassword, const SecondReader& reader)
    {
        const QList<bool> copyInk = InkCoverage::pagesWithInk(copy, copyPassword);
        const int copyPages = static_cast<int>(copyInk.size());
        const bool copyShowsEveryPage = !copyInk.isEmpty() && !copyInk.contains(false);
        const QList<bool> sourceInk = copyShowsEveryPage
            ? QList<bool>() // only the pages beyond the copy's matter, read below
            : InkCoverage::pagesWithInk(source, sourcePassword);
        if (copyShowsEveryPage) {
            const QList<bool> beyond = InkCoverage::pagesWithInk(source, sourcePassword, copyPages + 1);
            const int page = InkCoverage::firstEmptiedPage(beyond, {});
            if (page > 0) {
                return emptied(copyPages + page - 1, false);
            }
        }
        const int sourcePages = std::max<int>(static_cast<int>(sourceInk.size()), reader.source().pageCount());
        for (int index = copyShowsEveryPage ? copyPages : 0; index < sourcePages; ++index) {
            const bool copyShows = index < copyPages && copyInk.at(index);
            if (copyShows) {
                continue;
            }
            if (index < sourceInk.size() && sourceInk.at(index)) {
                return emptied(index, false);
            }
            if (reader.copyLosesInk(index)) {
                return emptied(index, true);
            }
        }
        return std::nullopt;
    }
} // namespace

CopyComparison::Finding CopyComparison::compare(const QString& source, const QString& sourcePasswordArgument,
    const QString& copy, const QString& copyPasswordArgument)
{
    const SecondReader reader(source, sourcePasswordArgument, copy, copyPasswordArgument);
    // A lost page is the graver fault, and the one to name when a page is both lost and resized.
    if (const std::optional<Finding> lost
        = firstEmptiedPage(source, sourcePasswordArgument, copy, copyPasswordArgument, reader)) {
        return *lost;
    }
    const std::optional<Finding> resized = firstResizedPage(reader);
    return resized ? *resized : Finding();
}

QString CopyComparison::describe(const Finding& finding)
{
    switch (finding.kind) {
    case Finding::Kind::None:
        break;
    case Finding::Kind::PageEmptied:
        return finding.seenBySecondReaderOnly
            ? QStringLiteral("Page %1 cannot be read by the interpreter; its copy would be blank.").arg(finding.page)
            : QStringLiteral("Page %1 shows content in the source but nothing in the copy.").arg(finding.page);
    case Finding::Kind::PageResized:
        return QStringLiteral("Page %1 measures %2 x %3 pt where readers show the source's as %4 x %5 pt.")
            .arg(finding.page)
            .arg(finding.copySize.width(), 0, 'f', 0)
            .arg(finding.copySize.height(), 0, 'f', 0)
            .arg(finding.sourceSize.width(), 0, 'f', 0)
            .arg(finding.sourceSize.height(), 0, 'f', 0);
    }
    return QString();
}

QByteArray CopyComparison::findingLine(const Finding& finding)
{
    const QByteArray page = QByteArray::number(finding.page);
    switch (finding.kind) {
    case Finding::Kind::None:
        break;
    case Finding::Kind::PageEmptied:
        return (finding.seenBySecondReaderOnly ? "unreadable " : "emptied ") + page;
    case Finding::Kind::PageResized:
        return "resized " + page;
    }
    return QByteArray();
}
