#include "documents/FunctionRunnable.h"

#include "documents/FileItem.h"
#include "foundation/CrashHandler.h"
#include "foundation/LogSite.h"

#include <QDebug>
#include <QThread>

FunctionRunnable::FunctionRunnable(FileItem* item, const QString& outputDir, QObject* parent)
    : QObject(parent)
    , m_item(item)
    , m_filePath(item != nullptr ? item->filePath() : QString())
    , m_outputDir(outputDir)
{
    setAutoDelete(true);
}

FunctionRunnable::~FunctionRunnable() { qDebug() << LOG_SITE() << "Thread end: " << m_filePath; }

void FunctionRunnable::run()
{
    // Pool threads are not ours: give this one an alternate stack so a stack overflow is reported too.
    CrashHandler::prepareThread();
    qDebug() << LOG_SITE() << "Thread running: " << QThread::currentThreadId();
    m_item->emitProcessing();
    emit finished(m_item->pdfCompress(m_item->filePath(), m_outputDir));
}
