#pragma once

#include "engine/GSCompressor.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/** How one document of the command's run ended. */
struct DocumentOutcome
{
    enum class Status
    {
        Delivered,
        Failed,
        Stopped, // the run was interrupted before or while this document was compressed
        Skipped, // its output exists already and the user asked to keep it, or it is signed (signatureFields)
    };

    QString sourcePath;
    QString displayName;
    Status status = Status::Failed;
    // Why a document was not delivered: the engine's result when it ran, else a ResultTable::DocumentProblem.
    qint32 code = 0;
    bool engineRan = false; // code is the engine's result

    /** The row of ResultTable that tells why the document was not delivered. */
    qint32 reasonCode() const { return status == Status::Stopped ? qint32(GSCompressor::Stopped) : code; }
    qint64 sourceBytes = 0;
    QString detail; // the system's words for an Unreadable document
    qint32 page = 0; // the page the reason names, counted from 1; 0 when it names none
    QString outputPath; // where the document was delivered
    QString keptCopyPath; // in place: where the copy went when the document changed during the run
    qint64 outputBytes = 0;
    QStringList steps; // what was done to it, in words, for --verbose
    QList<double> pageSimilarities; // with --verify: each page's SSIM against the source, from page 1
    bool replacedInPlace = false; // the source itself now holds the compressed copy
    bool keptAsItWas = false; // in place: no smaller sound copy, so the source was left untouched
    QStringList signatureFields; // a signed document left as it is: the fields that hold its signatures
    bool keptForNavigation = false; // the source went out because the rewrite would lose links or bookmarks
    // With --target-size: the size asked for, whether the chosen copy fits under it, the level whose copy
    // was chosen (FitSearch::sourceLevel for the source as it is) and the interpreter runs it took.
    qint64 targetBytes = 0;
    bool fits = false;
    int fitLevel = -1;
    int interpreterRuns = 0;
    qint64 smallestBytes = 0; // the smallest copy made, when none fits under the target
    /** Nothing reached the target size and nothing was written for it. */
    bool missedTarget() const { return status == Status::Failed && targetBytes > 0 && smallestBytes > 0; }
    /** The smallest copy went out for the best effort, although it is larger than the target. */
    bool deliveredOverTarget() const { return status == Status::Delivered && targetBytes > 0 && !fits; }
};

Q_DECLARE_METATYPE(DocumentOutcome)
