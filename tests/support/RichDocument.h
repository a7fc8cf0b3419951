#pragma once

#include <QList>
#include <QString>

/**
 * A three-page document made the way office suites and LaTeX make them today, holding every feature a
 * copy must keep: a tagged first page with Alt text and a language, a filled form field, a link, an
 * outline, page labels, a hidden layer, custom XMP rights, an attachment and a named destination; a
 * photo of 300 dpi on page two; a page of sideways text on page three. The signed variant adds a
 * signature field that holds a signature. Written with qpdf, so every feature is where a reader looks.
 */
namespace RichDocument {
    /** Each feature the document holds, which a copy may lose. */
    enum class Feature
    {
        Tags, // the structure tree
        MarkInfo,
        Language,
        AltText,
        FormField,
        FieldValue,
        Link,
        Outline,
        PageLabels,
        Layer,
        CustomXmp,
        Attachment,
        NamedDestination,
        Orientation, // the sideways page stands as it was drawn, without /Rotate
    };

    /** Every feature, in the order above. */
    QList<Feature> allFeatures();

    bool write(const QString& path);
    /** The same document with a signature field that holds a signature (its bytes sign nothing real). */
    bool writeSigned(const QString& path);
    /** Two pages and nothing more: the photo, and the page of sideways text. */
    bool writeSideways(const QString& path);
    /** The name of the signature field of the signed variant. */
    QString signatureFieldName();

    /**
     * A copy of a document written by write() that has lost exactly one feature, as a careless writer
     * would lose it; every other object stays as it is.
     */
    bool writeWithout(const QString& source, const QString& target, Feature feature);
} // namespace RichDocument
