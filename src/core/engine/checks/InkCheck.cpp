#include "engine/checks/InkCheck.h"

#include "engine/worker/WorkerRequest.h"
#include "engine/worker/WorkerVerdict.h"

#include <QDebug>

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

qint32 InkCheck::ofRewrite(const QString& rewrite, const QString& inputPath)
{
    return WorkerVerdict::resultOf(compare(rewrite, QString()), inputPath, m_timeLimit);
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
