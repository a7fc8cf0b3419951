#pragma once

#include <QByteArray>
#include <QString>

/**
 * What the window and the command ask of the worker's second reader: draw one page of a document and of
 * its compressed copy, or measure how alike every page of the two looks. It travels like the
 * interpreter's requests, through the worker's standard input, and starts with a mark of its own so
 * that the worker tells the two kinds apart.
 */
class PageRequest final
{
public:
    enum class Job : quint8
    {
        DrawPages, // answered with DrawnPages
        MeasureSimilarity, // answered with PageSimilarities
    };

    /** The worker's exit status for a page request. */
    enum ExitStatus : int
    {
        Answered = 0, // the answer is on the worker's standard output
        DocumentsUnreadable = 2, // the second reader cannot open the source or the copy
    };

    /** A request is never larger than this. */
    static constexpr int maximumBytes = 64 * 1024;
    /** Nor asks for a finer drawing than this. */
    static constexpr double maximumDotsPerInch = 1200.0;

    Job job = Job::DrawPages;
    QString sourcePath;
    QString copyPath;
    QString sourcePasswordArgument; // the interpreter's form ("-sPDFPassword=..."); empty when it needs none
    QString copyPasswordArgument;
    int page = 0; // counted from 0; for DrawPages
    double dotsPerInch = 72.0;

    QByteArray encode() const;
    /** False when bytes are not one whole request of this kind, within the bounds above. */
    static bool decode(const QByteArray& bytes, PageRequest& request);

    bool operator==(const PageRequest& other) const;
};
