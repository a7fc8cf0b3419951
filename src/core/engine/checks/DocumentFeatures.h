#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class QPDF;

/**
 * What a document holds beyond what its pages show, read with qpdf: each feature as the list of items
 * a copy must hold as well (a field's name, a layer's default state, a named destination...). A copy
 * keeps a feature when it holds every item of it that the source holds, as often; writers renumber and
 * restructure everything, so items are values, never object numbers or bytes. Reading is bounded:
 * no more than itemBudget items in all, texts cut at textBound characters, trees walked without
 * recursion and each object once. A source too large to read whole is compared as far as it was read.
 */
class DocumentFeatures final
{
public:
    enum class Feature
    {
        PageRotation,
        Tags, // the structure tree's elements
        MarkInfo,
        Language,
        AltText, // the structure tree's Alt and ActualText texts
        FormFields, // names and kinds
        FieldValues,
        Widgets, // how many widgets each field has
        Layers, // names and default states
        Xmp, // the metadata packet's properties, apart from those every writer updates
        DocumentInfo,
        Attachments,
        PageLabels,
        NamedDestinations,
        Outline,
        Annotations, // by page and subtype
        OutputIntents,
        JavaScript,
        OpenAction,
        Signatures,
    };

    static constexpr int itemBudget = 200000;
    static constexpr int textBound = 200;

    /** Reads every feature of an open document; a part qpdf cannot read counts as holding nothing. */
    static DocumentFeatures read(QPDF& pdf);

    /** The feature's name for the log: "form fields", "named destinations"... */
    static QString nameOf(Feature feature);

    /** The features this document holds that copy lacks, in the order of the enumeration. */
    QList<Feature> lostIn(const DocumentFeatures& copy) const;
    /** The names of lost features, joined for the log: "tags, form fields". */
    static QString describe(const QList<Feature>& features);

    /** The names of the signature fields that hold a signature. */
    QStringList signatures() const { return m_items.value(Feature::Signatures); }
    bool holds(Feature feature) const { return !m_items.value(feature).isEmpty(); }

private:
    class Reader;

    QMap<Feature, QStringList> m_items;
};
