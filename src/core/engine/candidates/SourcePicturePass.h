#pragma once

#include "engine/StopSignal.h"
#include "engine/checks/PdfCheck.h"
#include "engine/pictures/PicturePass.h"

#include <QString>
#include <chrono>
#include <thread>

/**
 * The picture pass over the staged source (its pictures shrunk in place, then the lossless pass) and the
 * check of what it wrote. Its copy keeps the source's own objects, so it is what stays small where the
 * rewrite drops something the source holds. Like the source's lossless pass it needs nothing but the
 * source: a thread of its own has it made while the interpreter rewrites the same source. The pictures
 * are untrusted data read by C codecs, so a worker process of its own decodes and encodes them: a crash
 * or a picture that exhausts memory ends this candidate only. The copy is written beside the source, in
 * the run's private folder, private from the start. A raised stop signal or cancel() kills that worker at
 * once, and the destructor waits for the thread and removes the copy and its scratch file, unless the copy
 * was delivered meanwhile.
 */
class SourcePicturePass final
{
public:
    struct Result
    {
        QString path; // the copy; only there when pass.outcome is Written
        PicturePass::Result pass;
        PdfCheck::Result check; // the copy as qpdf reads it, when it was written
        std::chrono::microseconds cpuTime { 0 }; // processor time of the worker and of the copy's check
    };

    /**
     * source describes stagedSource, opened with password; effectiveLevel says what the pictures become.
     * The worker may run for timeLimit.
     */
    SourcePicturePass(const QString& stagedSource, const QString& password, const PdfCheck::Result& source,
        int effectiveLevel, StopSignal& stop, std::chrono::milliseconds timeLimit);
    ~SourcePicturePass();
    SourcePicturePass(const SourcePicturePass&) = delete;
    SourcePicturePass& operator=(const SourcePicturePass&) = delete;

    /** Thread-safe: ends the pass at once, leaving no copy behind. */
    void cancel() { m_end.raise(); }
    /** Waits for the pass to end, running it first when no thread could be had, and returns what it made. */
    const Result& result();

private:
    void run();
    /** What the worker's ending says of the pass. */
    void readEnding(int exitStatus, const QByteArray& diagnostics);

    const QString m_stagedSource;
    const QString m_password;
    const QByteArray m_passwordBytes;
    const int m_level;
    const std::chrono::milliseconds m_timeLimit;
    const QString m_scratch;
    StopSignal m_end; // watched by this pass's worker alone: the interpreter's worker watches the user's
    StopSignal::Relay m_stopEnds; // the user's stop ends it too
    bool m_finished = false;
    Result m_result;
    std::thread m_thread;
};
