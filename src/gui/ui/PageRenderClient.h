#pragma once

#include "engine/worker/DrawnPages.h"

#include <QImage>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QThreadPool>
#include <memory>

class StopSignal;

/**
 * Has the worker draw one page of a document and of its compressed copy, off the window's thread and in
 * a process of its own: a document that crashes or stalls the reader ends that drawing only. One drawing
 * at a time; a new request stops the one under way, so paging quickly never queues up work.
 */
class PageRenderClient final : public QObject
{
    Q_OBJECT

public:
    /** One page of both documents, ready to show. */
    struct Result
    {
        int page = -1; // counted from 0
        int sourcePageCount = 0;
        int copyPageCount = 0;
        QSizeF sourceSize; // in points
        QSizeF copySize;
        double similarity = DrawnPages::notMeasured;
        QImage before;
        QImage after;
        bool failed = false; // the worker could not draw the page (crashed, stalled or refused)

        bool hasSimilarity() const { return similarity >= -1.0; }
    };

    /** passwordArgument opens the source and the copy alike: a protected source yields copies protected like it. */
    PageRenderClient(const QString& source, const QString& copy, const QString& passwordArgument, QObject* parent);
    /** Stops the drawing under way and waits for its worker to end. */
    ~PageRenderClient() override;

    /** Draws page (from 0) at dotsPerInch device pixels; the images carry devicePixelRatio. */
    void request(int page, double dotsPerInch, qreal devicePixelRatio);

signals:
    void rendered(const PageRenderClient::Result& result);

private:
    /** Runs on the pool's thread. */
    static Result draw(const QByteArray& request, int page, qreal devicePixelRatio, StopSignal& stop);
    void deliver(quint64 generation, const Result& result);

    QString m_source;
    QString m_copy;
    QString m_passwordArgument;
    QThreadPool m_pool; // one thread: one worker at a time
    std::shared_ptr<StopSignal> m_runningStop;
    quint64 m_generation = 0;
};

Q_DECLARE_METATYPE(PageRenderClient::Result)
