#pragma once

#include "engine/pictures/PicturePolicy.h"
#include "engine/pictures/PictureShrinker.h"

#include <QByteArray>
#include <QString>
#include <functional>

/**
 * Shrinks a document's pictures in place and keeps everything else: the source's own objects, as qpdf
 * reads them, written again with each picture recompressed where that makes it smaller (see
 * PictureShrinker), then packed by the lossless pass. Forms, tags, layers, metadata, attachments,
 * named destinations and the source's protection come through as they are, which the interpreter's
 * rewrite cannot promise. Every picture is decoded within PictureShrinker's limits; a picture that
 * cannot be decoded, or whose kind cannot be re-encoded faithfully, keeps its own bytes.
 */
class PicturePass final
{
public:
    enum class Outcome
    {
        Written, // the copy is at the output path
        NothingShrunk, // no picture came out smaller: nothing was written, the lossless pass alone will do
        Unreadable, // qpdf could not read the source or write the copy
        Cancelled, // asked to end: nothing is left
    };

    struct Result
    {
        Outcome outcome = Outcome::Unreadable;
        qint64 size = 0; // bytes written, when Written
        int pictures = 0; // the pictures that were looked at
        int replaced = 0; // of them, the ones whose new data is in the copy
        QString message; // what went wrong, when Unreadable
    };

    /** Asked between pictures; true ends the pass at once. Called on the pass's thread. */
    using CancelCheck = std::function<bool()>;

    /**
     * Writes the source (opened with password, its bytes as given) with its pictures shrunk by policy to
     * output, then packed by the lossless pass; the copy is protected like the source. scratch is a path
     * for the copy before it is packed, removed again in every case.
     */
    static Result run(const QString& source, const QByteArray& password, const QString& output, const QString& scratch,
        const PicturePolicy& policy, const CancelCheck& cancelled = {},
        const PictureShrinker::Limits& limits = PictureShrinker::Limits());

    /** The first step alone: the source with its pictures shrunk to output, neither packed nor checked. */
    static Result shrinkPictures(const QString& source, const QByteArray& password, const QString& output,
        const PicturePolicy& policy, const CancelCheck& cancelled = {},
        const PictureShrinker::Limits& limits = PictureShrinker::Limits());
};
