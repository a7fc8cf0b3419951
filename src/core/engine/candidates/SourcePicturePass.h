#pragma once

#include "engine/checks/PdfCheck.h"
#include "engine/pictures/PicturePass.h"
#include "engine/pictures/PicturePolicy.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <thread>

class StopSignal;

/**
 * The picture pass over the staged source (its pictures shrunk in place, then the lossless pass) and the
 * check of what it wrote. Like the source's lossless pass it needs nothing but the source, so it runs on a
 * thread of its own while the interpreter rewrites the same source. Its copy keeps the source's own
 * objects, so it is what stays small where the rewrite drops something the source holds. The copy is
 * written beside the source, in the run's private folder, private from the start; a raised stop signal or
 * cancel() ends the pass between two pictures, and the destructor waits for the thread and removes the copy
 * and its scratch file, unless the copy was delivered meanwhile.
 */
class SourcePicturePass final
{
public:
    struct Result
    {
        QString path; // the copy; only there when pass.outcome is Written
        PicturePass::Result pass;
        PdfCheck::Result check; // the copy as qpdf reads it, when it was written
        std::chrono::microseconds cpuTime { 0 }; // processor time of the pass and its check
    };

    /** source describes stagedSource, opened with password; policy says what the pictures become. */
    SourcePicturePass(const QString& stagedSource, const QString& password, const PdfCheck::Result& source,
        const PicturePolicy& policy, const StopSignal& stop);
    ~SourcePicturePass();
    SourcePicturePass(const SourcePicturePass&) = delete;
    SourcePicturePass& operator=(const SourcePicturePass&) = delete;

    /** Thread-safe: ends the pass as soon as it notices, leaving no copy behind. */
    void cancel() { m_cancelled.store(true); }
    /** Waits for the pass to end, running it first when no thread could be had, and returns what it made. */
    const Result& result();

private:
    void run();
    bool isCancelled() const;

    const QString m_stagedSource;
    const QString m_password;
    const QByteArray m_passwordBytes;
    const PicturePolicy m_policy;
    const StopSignal& m_stop;
    const QString m_scratch;
    std::atomic<bool> m_cancelled { false };
    bool m_finished = false;
    Result m_result;
    std::thread m_thread;
};
