#include "engine/checks/DocumentFeatures.h"

#include "engine/checks/PdfCheck.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <exception>
#include <functional>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/Pl_Function.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAcroFormDocumentHelper.hh>
#include <qpdf/QPDFNameTreeObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageLabelDocumentHelper.hh>
#include <set>
#include <utility>
#include <vector>

namespace {
    using Feature = DocumentFeatures::Feature;
    using Handle = QPDFObjectHandle;

    // Real trees are a handful of levels deep; deeper ones are damaged or made to trap readers.
    constexpr int depthBound = 64;
    // A metadata packet is a few kilobytes; more is read no further.
    constexpr qint64 metadataBound = 4 << 20;
    // An attachment is told by its contents up to this size, by its name and size beyond.
    constexpr qint64 attachmentHashBound = 64 << 20;

    // What every writer changes in the metadata packet when it writes a document.
    const QSet<QString> updatedByWriters = {
        QStringLiteral("http://ns.adobe.com/xap/1.0/ModifyDate"),
        QStringLiteral("http://ns.adobe.com/xap/1.0/MetadataDate"),
        QStringLiteral("http://ns.adobe.com/xap/1.0/mm/InstanceID"),
        QStringLiteral("http://ns.adobe.com/pdf/1.3/Producer"),
    };
    const QString rdfNamespace = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");

    /** The value of key in dictionary; null when dictionary is none, without the warning qpdf would give. */
    Handle keyOf(Handle dictionary, const std::string& key)
    {
        return dictionary.isDictionary() ? dictionary.getKey(key) : Handle::newNull();
    }

    /** An object's value as text, without object numbers, which every writer chooses anew. */
    QString textOf(Handle object, int depth = 0)
    {
        constexpr int itemsShown = 16;
        if (object.isString()) {
            return QString::fromStdString(object.getUTF8Value());
        }
        if (object.isName()) {
            return QString::fromStdString(object.getName());
        }
        if (object.isInteger()) {
            return QString::number(object.getIntValue());
        }
        if (object.isReal()) {
            return QString::fromStdString(object.getRealValue());
        }
        if (object.isBool()) {
            return object.getBoolValue() ? QStringLiteral("true") : QStringLiteral("false");
        }
        if (object.isArray() && depth < 2) {
            QStringList items;
            for (const Handle& item : object.getArrayAsVector()) {
                if (items.size() == itemsShown) {
                    break;
                }
                items << textOf(item, depth + 1);
            }
            return QLatin1Char('[') + items.join(QLatin1Char(' ')) + QLatin1Char(']');
        }
        if (object.isDictionary() || object.isStream()) {
            Handle dictionary = object.isStream() ? object.getDict() : object;
            QStringList keys;
            for (const std::string& key : dictionary.getKeys()) {
                keys << QString::fromStdString(key);
            }
            return QStringLiteral("<<") + keys.join(QLatin1Char(' ')) + QStringLiteral(">>");
        }
        return QString();
    }

    /** Thrown by a pipeline that has been handed more bytes than it reads. */
    struct TooLong : std::exception
    {
    };
} // namespace

/** Reads the features of one document into the items of a DocumentFeatures, within the budget. */
class DocumentFeatures::Reader final
{
public:
    Reader(QPDF& pdf, QMap<Feature, QStringList>& items)
        : m_pdf(pdf)
        , m_items(items)
    {
    }

    void readAll()
    {
        Handle root = m_pdf.getRoot();
        guarded([&] { readPages(); });
        guarded([&] { readStructure(root.getKey("/StructTreeRoot")); });
        guarded([&] {
            if (root.getKey("/MarkInfo").isDictionary()) {
                add(Feature::MarkInfo, textOf(keyOf(root.getKey("/MarkInfo"), "/Marked")));
            }
            if (root.hasKey("/Lang")) {
                add(Feature::Language, textOf(root.getKey("/Lang")));
            }
        });
        guarded([&] { readForm(); });
        guarded([&] { readLayers(root.getKey("/OCProperties")); });
        guarded([&] { readMetadata(root.getKey("/Metadata")); });
        guarded([&] { readInfo(m_pdf.getTrailer().getKey("/Info")); });
        guarded([&] { readNameTree(keyOf(root.getKey("/Names"), "/EmbeddedFiles"), Feature::Attachments); });
        guarded([&] { readPageLabels(); });
        guarded([&] { readNamedDestinations(root); });
        guarded([&] { readOutline(root.getKey("/Outlines")); });
        guarded([&] { readOutputIntents(root.getKey("/OutputIntents")); });
        guarded([&] { readNameTree(keyOf(root.getKey("/Names"), "/JavaScript"), Feature::JavaScript); });
        guarded([&] {
            if (root.hasKey("/OpenAction")) {
                add(Feature::OpenAction, QStringLiteral("open action"));
            }
            if (root.getKey("/AA").isDictionary()) {
                for (const std::string& key : root.getKey("/AA").getKeys()) {
                    add(Feature::OpenAction, QString::fromStdString(key));
                }
            }
        });
    }

private:
    /** A damaged part reads as what could be read of it; the rest of the document is read all the same. */
    static void guarded(const std::function<void()>& read)
    {
        try {
            read();
        } catch (const std::exception&) {
        }
    }

    bool add(Feature feature, const QString& item)
    {
        if (m_budget <= 0) {
            return false;
        }
        --m_budget;
        m_items[feature] << item.left(DocumentFeatures::textBound);
        return true;
    }

    void readPages()
    {
        int number = 0;
        for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(m_pdf).getAllPages()) {
            ++number;
            Handle rotate = page.getAttribute("/Rotate", false);
            const int degrees = rotate.isInteger() ? ((rotate.getIntValueAsInt() % 360) + 360) % 360 : 0;
            if (!add(Feature::PageRotation, QStringLiteral("page %1 at %2").arg(number).arg(degrees))) {
                return;
            }
            Handle annotations = page.getObjectHandle().getKey("/Annots");
            if (!annotations.isArray()) {
                continue;
            }
            std::set<QPDFObjGen> seen;
            for (Handle annotation : annotations.getArrayAsVector()) {
                if (!annotation.isDictionary()
                    || (annotation.isIndirect() && !seen.insert(annotation.getObjGen()).second)) {
                    continue;
                }
                add(Feature::Annotations,
                    QStringLiteral("page %1 %2").arg(number).arg(textOf(annotation.getKey("/Subtype"))));
            }
        }
    }

    void readStructure(Handle structRoot)
    {
        if (!structRoot.isDictionary()) {
            return;
        }
        add(Feature::Tags, QStringLiteral("structure tree"));
        std::set<QPDFObjGen> visited;
        std::vector<std::pair<Handle, int>> pending { { structRoot.getKey("/K"), 1 } };
        while (!pending.empty() && m_budget > 0) {
            auto [node, depth] = pending.back();
            pending.pop_back();
            if (node.isIndirect() && !visited.insert(node.getObjGen()).second) {
                continue;
            }
            if (node.isArray()) {
                for (const Handle& kid : node.getArrayAsVector()) {
                    pending.emplace_back(kid, depth);
                }
                continue;
            }
            // Marked-content numbers and references to content or objects are leaves.
            if (!node.isDictionary() || !node.hasKey("/S")) {
                continue;
            }
            add(Feature::Tags, textOf(node.getKey("/S")));
            if (node.hasKey("/Lang")) {
                add(Feature::Language, textOf(node.getKey("/Lang")));
            }
            if (node.hasKey("/Alt")) {
                add(Feature::AltText, QStringLiteral("Alt ") + textOf(node.getKey("/Alt")));
            }
            if (node.hasKey("/ActualText")) {
                add(Feature::AltText, QStringLiteral("ActualText ") + textOf(node.getKey("/ActualText")));
            }
            if (depth < depthBound) {
                pending.emplace_back(node.getKey("/K"), depth + 1);
            }
        }
    }

    void readForm()
    {
        QPDFAcroFormDocumentHelper form(m_pdf);
        if (!form.hasAcroForm()) {
            return;
        }
        for (QPDFFormFieldObjectHelper field : form.getFormFields()) {
            const QString name = QString::fromStdString(field.getFullyQualifiedName());
            const QString kind = QString::fromStdString(field.getFieldType());
            if (!add(Feature::FormFields, name + QLatin1Char(' ') + kind)) {
                return;
            }
            Handle value = field.getValue();
            if (!value.isNull()) {
                add(Feature::FieldValues, name + QLatin1Char('=') + textOf(value));
            }
            add(Feature::Widgets,
                QStringLiteral("%1 with %2 widgets").arg(name).arg(form.getAnnotationsForField(field).size()));
            const bool holdsSignature = value.isDictionary() && value.hasKey("/ByteRange") && value.hasKey("/Contents");
            if (kind == QLatin1String("/Sig") && holdsSignature) {
                add(Feature::Signatures, name);
            }
        }
    }

    void readLayers(Handle properties)
    {
        if (!properties.isDictionary()) {
            return;
        }
        const auto addNames = [this](Handle layers, const QString& label) {
            if (layers.isArray()) {
                for (Handle layer : layers.getArrayAsVector()) {
                    if (layer.isDictionary()) {
                        add(Feature::Layers, label + textOf(layer.getKey("/Name")));
                    }
                }
            }
        };
        addNames(properties.getKey("/OCGs"), QStringLiteral("layer "));
        Handle defaults = properties.getKey("/D");
        if (defaults.isDictionary()) {
            addNames(defaults.getKey("/ON"), QStringLiteral("shown "));
            addNames(defaults.getKey("/OFF"), QStringLiteral("hidden "));
        }
    }

    void readMetadata(Handle metadata)
    {
        if (!metadata.isStream()) {
            return;
        }
        QByteArray packet;
        bool tooLong = false;
        Pl_Discard discard;
        Pl_Function collect("metadata", &discard, [&packet, &tooLong](const unsigned char* data, size_t size) {
            tooLong = tooLong || packet.size() + static_cast<qint64>(size) > metadataBound;
            if (tooLong) {
                throw TooLong(); // qpdf may end the reading here or go on; nothing more is kept either way
            }
            packet.append(reinterpret_cast<const char*>(data), static_cast<int>(size));
        });
        try {
            metadata.pipeStreamData(&collect, 0, qpdf_dl_generalized, true);
        } catch (const TooLong&) {
        }
        if (tooLong) {
            add(Feature::Xmp, QStringLiteral("a packet larger than the bound"));
            return;
        }
        readXmp(packet);
    }

    /** Each property of the packet as namespace, name and value, the properties every writer updates aside. */
    void readXmp(const QByteArray& packet)
    {
        QXmlStreamReader xml(packet);
        QString property; // the property whose value is being read: an element right below rdf:Description
        int depthBelowDescription = -1;
        while (!xml.atEnd() && m_budget > 0) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.namespaceUri() == rdfNamespace && xml.name() == QLatin1String("Description")) {
                    depthBelowDescription = 0;
                    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                        if (attribute.namespaceUri() != rdfNamespace && !attribute.namespaceUri().isEmpty()) {
                            addXmp(attribute.namespaceUri() + attribute.name(), attribute.value().toString());
                        }
                    }
                    continue;
                }
                if (depthBelowDescription >= 0 && ++depthBelowDescription == 1) {
                    property = xml.namespaceUri() + xml.name();
                }
            } else if (xml.isEndElement()) {
                if (depthBelowDescription > 0) {
                    --depthBelowDescription;
                } else if (depthBelowDescription == 0) {
                    depthBelowDescription = -1;
                }
            } else if (xml.isCharacters() && !xml.isWhitespace() && depthBelowDescription > 0) {
                addXmp(property, xml.text().toString().trimmed());
            }
        }
    }

    void addXmp(const QString& property, const QString& value)
    {
        if (!updatedByWriters.contains(property)) {
            add(Feature::Xmp, property + QLatin1Char('=') + value);
        }
    }

    void readInfo(Handle info)
    {
        if (!info.isDictionary()) {
            return;
        }
        // The producer and the date of the last change are what every writer updates.
        for (const std::string& key : info.getKeys()) {
            if (key != "/Producer" && key != "/ModDate") {
                add(Feature::DocumentInfo, QString::fromStdString(key) + QLatin1Char('=') + textOf(info.getKey(key)));
            }
        }
    }

    void readNameTree(Handle tree, Feature feature)
    {
        if (!tree.isDictionary()) {
            return;
        }
        QPDFNameTreeObjectHelper names(tree, m_pdf, false);
        for (const auto& [name, value] : names) {
            QString item = QString::fromStdString(name);
            if (feature == Feature::Attachments) {
                item += QLatin1Char(' ') + fingerprintOf(value);
            }
            if (!add(feature, item)) {
                return;
            }
        }
    }

    /** What an attachment holds: its contents' hash when it is not too large to read, else its size. */
    QString fingerprintOf(const Handle& fileSpec)
    {
        Handle stream = keyOf(keyOf(fileSpec, "/EF"), "/F");
        if (!stream.isStream()) {
            return QStringLiteral("without contents");
        }
        QCryptographicHash hash(QCryptographicHash::Sha256);
        qint64 size = 0;
        Pl_Discard discard;
        Pl_Function digest("attachment", &discard, [&hash, &size](const unsigned char* data, size_t length) {
            size += static_cast<qint64>(length);
            if (size > attachmentHashBound) {
                throw TooLong();
            }
            hash.addData(reinterpret_cast<const char*>(data), static_cast<int>(length));
        });
        bool complete = false;
        try {
            complete = stream.pipeStreamData(&digest, 0, qpdf_dl_generalized, true);
        } catch (const TooLong&) {
        }
        if (size > attachmentHashBound) {
            return QStringLiteral("of more than %1 bytes").arg(attachmentHashBound);
        }
        return complete ? QString::fromLatin1(hash.result().toHex()) : QStringLiteral("unreadable");
    }

    void readPageLabels()
    {
        QPDFPageLabelDocumentHelper labels(m_pdf);
        if (!labels.hasPageLabels()) {
            return;
        }
        const long long pages = static_cast<long long>(QPDFPageDocumentHelper(m_pdf).getAllPages().size());
        for (long long index = 0; index < pages; ++index) {
            // A label of its own for each page: writers may split the number tree differently.
            Handle label = labels.getLabelForPage(index);
            if (!label.isDictionary()) {
                continue;
            }
            const QString text = textOf(label.getKey("/S")) + QLatin1Char(' ') + textOf(label.getKey("/P"))
                + QLatin1Char(' ') + textOf(label.getKey("/St"));
            if (!add(Feature::PageLabels, QStringLiteral("page %1 %2").arg(index + 1).arg(text))) {
                return;
            }
        }
    }

    void readNamedDestinations(Handle root)
    {
        // The old dictionary of names, and the name tree that replaced it.
        Handle dictionary = root.getKey("/Dests");
        if (dictionary.isDictionary()) {
            for (const std::string& key : dictionary.getKeys()) {
                if (!add(Feature::NamedDestinations, QString::fromStdString(key.substr(1)))) {
                    return;
                }
            }
        }
        readNameTree(keyOf(root.getKey("/Names"), "/Dests"), Feature::NamedDestinations);
    }

    void readOutline(Handle outlineRoot)
    {
        PdfCheck::walkOutline(
            outlineRoot, [this](Handle item) { return add(Feature::Outline, textOf(item.getKey("/Title"))); });
    }

    void readOutputIntents(Handle intents)
    {
        if (!intents.isArray()) {
            return;
        }
        for (Handle intent : intents.getArrayAsVector()) {
            if (intent.isDictionary()) {
                add(Feature::OutputIntents, textOf(intent.getKey("/S")));
            }
        }
    }

    QPDF& m_pdf;
    QMap<Feature, QStringList>& m_items;
    int m_budget = DocumentFeatures::itemBudget;
};

DocumentFeatures DocumentFeatures::read(QPDF& pdf)
{
    DocumentFeatures features;
    Reader(pdf, features.m_items).readAll();
    return features;
}

QList<DocumentFeatures::Feature> DocumentFeatures::lostIn(const DocumentFeatures& copy) const
{
    QList<Feature> lost;
    for (auto feature = m_items.cbegin(); feature != m_items.cend(); ++feature) {
        // Every item as often as the source holds it: two fields of one name are two fields.
        QHash<QString, int> held;
        for (const QString& item : copy.m_items.value(feature.key())) {
            ++held[item];
        }
        for (const QString& item : feature.value()) {
            if (--held[item] < 0) {
                lost << feature.key();
                break;
            }
        }
    }
    return lost;
}

QString DocumentFeatures::nameOf(Feature feature)
{
    switch (feature) {
    case Feature::PageRotation:
        return QStringLiteral("page orientation");
    case Feature::Tags:
        return QStringLiteral("tags");
    case Feature::MarkInfo:
        return QStringLiteral("marked content");
    case Feature::Language:
        return QStringLiteral("language");
    case Feature::AltText:
        return QStringLiteral("alternative texts");
    case Feature::FormFields:
        return QStringLiteral("form fields");
    case Feature::FieldValues:
        return QStringLiteral("form field values");
    case Feature::Widgets:
        return QStringLiteral("form field widgets");
    case Feature::Layers:
        return QStringLiteral("layers");
    case Feature::Xmp:
        return QStringLiteral("XMP metadata");
    case Feature::DocumentInfo:
        return QStringLiteral("document information");
    case Feature::Attachments:
        return QStringLiteral("attachments");
    case Feature::PageLabels:
        return QStringLiteral("page labels");
    case Feature::NamedDestinations:
        return QStringLiteral("named destinations");
    case Feature::Outline:
        return QStringLiteral("bookmarks");
    case Feature::Annotations:
        return QStringLiteral("annotations");
    case Feature::OutputIntents:
        return QStringLiteral("output intents");
    case Feature::JavaScript:
        return QStringLiteral("document JavaScript");
    case Feature::OpenAction:
        return QStringLiteral("open actions");
    case Feature::Signatures:
        return QStringLiteral("signatures");
    }
    return QString();
}

QString DocumentFeatures::describe(const QList<Feature>& features)
{
    QStringList names;
    for (const Feature feature : features) {
        names << nameOf(feature);
    }
    return names.join(QStringLiteral(", "));
}
