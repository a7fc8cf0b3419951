#pragma once

#include "worker/PageImage.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <memory>

namespace poppler {
    class document;
}

/**
 * A document as Poppler, the second reader, reads it: the way most PDF viewers show it. It judges the
 * pages where the interpreter cannot be trusted, and draws the pages the window puts side by side. Only
 * the worker opens documents with it, so that a document that crashes Poppler ends that worker only.
 */
class PopplerDocument final
{
public:
    /** Opens path with password (the bytes as the document stores them; empty for none). */
    explicit PopplerDocument(const QString& path, const QByteArray& password = QByteArray());
    /**
     * Opens path with the password an interpreter argument carries: the bytes it names, or each form the
     * typed text it names may have been stored in (PdfPassword::encodings).
     */
    PopplerDocument(const QString& path, const QString& passwordArgument);
    ~PopplerDocument();
    PopplerDocument(const PopplerDocument&) = delete;
    PopplerDocument& operator=(const PopplerDocument&) = delete;

    /** Whether Poppler could open the document (with its password). */
    bool isOpen() const { return m_document != nullptr; }
    int pageCount() const;
    /**
     * The size of page index (from 0) in points as readers show it: its crop box, turned by the page's
     * rotation. Poppler gives a page whose boxes are no rectangle the size readers give it (Letter).
     */
    QSizeF pageSize(int index) const;
    /**
     * Page index drawn at dotsPerInch on white paper; at a lower resolution when that would take more
     * than maximumPixels. Null when the page cannot be drawn.
     */
    PageImage render(int index, double dotsPerInch) const;
    /** Whether page index shows anything at all, drawn coarsely; false when it cannot be drawn. */
    bool pageShowsInk(int index) const;

    /** The password bytes an interpreter password argument ("-sPDFPassword=...") carries; empty for none. */
    static QByteArray passwordOf(const QString& passwordArgument);

    /** No drawing is larger than this, whatever its page's size: a page of a hundred inches is no reason to run out of
     * memory. */
    static constexpr qint64 maximumPixels = 40'000'000;

private:
    static std::unique_ptr<poppler::document> load(const QString& path, const QByteArray& password);

    std::unique_ptr<poppler::document> m_document;
};
