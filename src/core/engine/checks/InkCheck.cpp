#include "engine/checks/InkCheck.h"

#include "engine/GSCompressor.h"
#include "engine/worker/WorkerRequest.h"
#include "engine/worker/WorkerVerdict.h"

#include <QDebug>
#include <QPair>
#include <array>

InkCheck::InkCheck(const QString& stagedSource, const QString& passwordArgument, const QString& runFolder,
    std::chrono::milliseconds timeLimit, StopSignal& stop, StepCosts* costs)
    : m_stagedSource(stagedSource)
    , m_passwordArgument(passwordArgument)
    , m_runFolder(runFolder)
    , m_timeLimit(timeLimit)
    , m_stop(stop)
    , m_costs(costs)
{
}

InkCheck::Verdict InkCheck::ofRewrite(const QString& rewrite, const QString& inputPath)
{
    const WorkerProcess::Outcome outcome = compare(rewrite, QString());
    const bool foundLoss = outcome.ending == WorkerProcess::Ending::Exited
        && WorkerRequest::answerOf(outcome.exitStatus).kind == WorkerRequest::Answer::Kind::RewriteLosesContent;
    if (foundLoss) {
        const Verdict finding = findingOf(outcome.output);
        if (finding.losesPage()) {
            return finding;
        }
    }
    return { WorkerVerdict::resultOf(outcome, inputPath, m_timeLimit), 0 };
}

InkCheck::Verdict InkCheck::findingOf(const QByteArray& answer)
{
    static const std::array<QPair<QByteArray, qint32>, 3> kinds = { {
        { QByteArrayLiteral("unreadable "), GSCompressor::PageUnreadable },
        { QByteArrayLiteral("emptied "), GSCompressor::PageEmptied },
        { QByteArrayLiteral("resized "), GSCompressor::PageResized },
    } };
    // The finding is the answer's last line; whatever the readers printed before it is no finding.
    const QByteArray trimmed = answer.trimmed();
    const QByteArray line = trimmed.mid(trimmed.lastIndexOf('\n') + 1);
    for (const auto& kind : kinds) {
        if (!line.startsWith(kind.first)) {
            continue;
        }
        bool isNumber = false;
        const int page = line.mid(kind.first.size()).toInt(&isNumber);
        if (isNumber && page > 0) {
            return { kind.second, page };
        }
    }
    return { GSCompressor::UnsoundDocument, 0 };
}

bool InkCheck::keptBy(const QString& repack)
{
    const WorkerProcess::Outcome outcome = compare(repack, m_passwordArgument);
    return outcome.ending == WorkerProcess::Ending::Exited && outcome.exitStatus == 0;
}

WorkerProcess::Outcome InkCheck::compare(const QString& copy, const QString& copyPasswordArgument)
{
    WorkerRequest request;
    request.job = WorkerRequest::Job::CompareInk;
    request.sourcePath = m_stagedSource;
    request.rewritePath = copy;
    request.passwordArgument = m_passwordArgument;
    request.copyPasswordArgument = copyPasswordArgument;
    request.temporaryFolder = m_runFolder;
    WorkerProcess::Outcome outcome = WorkerProcess::run(
        WorkerProcess::executablePath(), request.encode(), m_timeLimit, m_stop, [](const QByteArray&) {});
    if (m_costs != nullptr) {
        m_costs->add(QStringLiteral("ink checks"), outcome.cpuTime);
    }
    if (!outcome.diagnostics.trimmed().isEmpty()) {
        qWarning().noquote() << "Compression worker:" << QString::fromUtf8(outcome.diagnostics).trimmed();
    }
    return outcome;
}
