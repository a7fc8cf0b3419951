#include "ui/PageRenderClient.h"

#include "engine/StopSignal.h"
#include "engine/worker/PageRequest.h"
#include "engine/worker/WorkerProcess.h"
#include "foundation/LogSite.h"

#include <QDebug>
#include <QPointer>

namespace {
    // Drawing two pages takes a fraction of a second; a page that takes this long is stuck.
    constexpr std::chrono::seconds timeLimit(60);

    QImage imageOf(const DrawnPages::Drawing& drawing, qreal devicePixelRatio)
    {
        if (drawing.isNull()) {
            return QImage();
        }
        // The image keeps the bytes alive by sharing them with a copy of the array.
        QImage image(reinterpret_cast<const uchar*>(drawing.pixels.constData()), drawing.width, drawing.height,
            drawing.bytesPerRow, QImage::Format_ARGB32_Premultiplied);
        QImage owned = image.copy();
        owned.setDevicePixelRatio(devicePixelRatio);
        return owned;
    }
} // namespace

PageRenderClient::PageRenderClient(
    const QString& source, const QString& copy, const QString& passwordArgument, QObject* parent)
    : QObject(parent)
    , m_source(source)
    , m_copy(copy)
    , m_passwordArgument(passwordArgument)
{
    qRegisterMetaType<PageRenderClient::Result>();
    m_pool.setMaxThreadCount(1);
}

PageRenderClient::~PageRenderClient()
{
    if (m_runningStop) {
        m_runningStop->raise();
    }
    m_pool.waitForDone();
}

void PageRenderClient::request(int page, double dotsPerInch, qreal devicePixelRatio)
{
    if (m_runningStop) {
        m_runningStop->raise();
    }
    auto stop = std::make_shared<StopSignal>();
    m_runningStop = stop;
    const quint64 generation = ++m_generation;

    PageRequest request;
    request.job = PageRequest::Job::DrawPages;
    request.sourcePath = m_source;
    request.copyPath = m_copy;
    request.sourcePasswordArgument = m_passwordArgument;
    request.copyPasswordArgument = m_passwordArgument;
    request.page = page;
    request.dotsPerInch = dotsPerInch;
    const QByteArray encoded = request.encode();

    QPointer<PageRenderClient> self(this);
    m_pool.start([self, stop, encoded, page, devicePixelRatio, generation] {
        const Result result = draw(encoded, page, devicePixelRatio, *stop);
        if (stop->isRaised()) {
            return;
        }
        // The client waits for this thread before it goes, so self is alive here; the queued call checks again.
        QMetaObject::invokeMethod(
            self.data(),
            [self, generation, result] {
                if (self) {
                    self->deliver(generation, result);
                }
            },
            Qt::QueuedConnection);
    });
}

PageRenderClient::Result PageRenderClient::draw(
    const QByteArray& request, int page, qreal devicePixelRatio, StopSignal& stop)
{
    Result result;
    result.page = page;
    const WorkerProcess::Outcome outcome
        = WorkerProcess::run(WorkerProcess::executablePath(), request, timeLimit, stop, nullptr);
    DrawnPages drawn;
    if (outcome.ending != WorkerProcess::Ending::Exited || outcome.exitStatus != 0
        || !DrawnPages::decode(outcome.output, drawn)) {
        if (outcome.ending != WorkerProcess::Ending::Stopped) {
            qWarning() << LOG_SITE() << "The worker could not draw page" << page + 1 << "- ending"
                       << int(outcome.ending) << "status" << outcome.exitStatus << "signal" << outcome.signalNumber
                       << QString::fromUtf8(outcome.diagnostics).trimmed();
        }
        result.failed = true;
        return result;
    }
    result.sourcePageCount = drawn.sourcePageCount;
    result.copyPageCount = drawn.copyPageCount;
    result.sourceSize = drawn.sourceSize;
    result.copySize = drawn.copySize;
    result.similarity = drawn.similarity;
    result.before = imageOf(drawn.before, devicePixelRatio);
    result.after = imageOf(drawn.after, devicePixelRatio);
    // Neither document could be opened (a password missing, say): there is no page to show.
    result.failed = result.before.isNull() && result.after.isNull();
    return result;
}

void PageRenderClient::deliver(quint64 generation, const Result& result)
{
    // An answer to a request that a newer one replaced is of no use any more.
    if (generation == m_generation) {
        emit rendered(result);
    }
}
