#include "engine/candidates/SourcePicturePass.h"

#include "engine/StepCosts.h"
#include "engine/StopSignal.h"
#include "engine/delivery/RunFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <system_error>

namespace {
    QString pathBeside(const QString& stagedSource, const QString& suffix)
    {
        return QFileInfo(stagedSource).absolutePath() + QLatin1Char('/')
            + QUuid::createUuid().toString(QUuid::WithoutBraces) + suffix;
    }
} // namespace

SourcePicturePass::SourcePicturePass(const QString& stagedSource, const QString& password,
    const PdfCheck::Result& source, const PicturePolicy& policy, const StopSignal& stop)
    : m_stagedSource(stagedSource)
    , m_password(password)
    , m_passwordBytes(source.password)
    , m_policy(policy)
    , m_stop(stop)
    , m_scratch(pathBeside(stagedSource, QStringLiteral("_pictures.pdf")))
{
    // Named and created private on this thread, so that the destructor knows what to remove whatever the
    // thread did, and both writers keep the mode of the files they find.
    m_result.path = pathBeside(stagedSource, QStringLiteral("_pictures_repacked.pdf"));
    RunFolder::createPrivateFile(m_result.path);
    RunFolder::createPrivateFile(m_scratch);
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had: the pass runs when its result is asked for.
    }
}

SourcePicturePass::~SourcePicturePass()
{
    cancel();
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // A delivered copy has been moved away already; removing it again does nothing.
    QFile::remove(m_result.path);
    QFile::remove(m_scratch);
}

const SourcePicturePass::Result& SourcePicturePass::result()
{
    if (m_thread.joinable()) {
        m_thread.join();
    } else if (!m_finished) {
        run();
    }
    return m_result;
}

bool SourcePicturePass::isCancelled() const { return m_cancelled.load() || m_stop.isRaised(); }

void SourcePicturePass::run()
{
    const StepCosts::Duration start = StepCosts::threadCpuTime();
    m_result.pass = PicturePass::run(
        m_stagedSource, m_passwordBytes, m_result.path, m_scratch, m_policy, [this] { return isCancelled(); });
    QFile::remove(m_scratch);
    if (m_result.pass.outcome == PicturePass::Outcome::Written && isCancelled()) {
        m_result.pass.outcome = PicturePass::Outcome::Cancelled;
    }
    if (m_result.pass.outcome == PicturePass::Outcome::Written) {
        m_result.check = PdfCheck::inspect(m_result.path, m_password, PdfCheck::Detail::PagesAndNavigation);
    } else {
        QFile::remove(m_result.path);
    }
    m_result.cpuTime = StepCosts::threadCpuTime() - start;
    m_finished = true;
}
