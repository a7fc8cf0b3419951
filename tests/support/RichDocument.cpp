#include "support/RichDocument.h"

#include "support/TestPdf.h"

#include <QFile>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <string>

namespace {
    using Handle = QPDFObjectHandle;
    using RichDocument::Feature;

    // The photo on page two: 8 by 10 inches at 300 dpi.
    constexpr int photoWidth = 2400;
    constexpr int photoHeight = 3000;
    const char* const signatureField = "Approval";

    const char* const xmpPacket
        = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
          " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
          "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
          "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"\n"
          "    xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\" "
          "xmlns:xmpRights=\"http://ns.adobe.com/xap/1.0/rights/\"\n"
          "    xmlns:archive=\"http://example.org/ns/archive/1.0/\">\n"
          "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Annual report 2026</rdf:li></rdf:Alt></dc:title>\n"
          "   <dc:rights><rdf:Alt><rdf:li xml:lang=\"x-default\">Copyright 2026 Example Archive</rdf:li></rdf:Alt>"
          "</dc:rights>\n"
          "   <xmpRights:Marked>True</xmpRights:Marked>\n"
          "   <xmpRights:WebStatement>https://example.org/rights</xmpRights:WebStatement>\n"
          "   <archive:CatalogueNumber>AR-2026-0042</archive:CatalogueNumber>\n"
          "   <xmp:CreateDate>2026-01-05T10:00:00Z</xmp:CreateDate>\n"
          "   <xmp:ModifyDate>2026-01-05T10:00:00Z</xmp:ModifyDate>\n"
          "   <pdf:Producer>a hand-made writer</pdf:Producer>\n"
          "   <xmpMM:InstanceID>uuid:5f0c6a8e-0000-4000-8000-000000000001</xmpMM:InstanceID>\n"
          "  </rdf:Description>\n"
          " </rdf:RDF>\n"
          "</x:xmpmeta>\n"
          "<?xpacket end=\"w\"?>";

    // What a writer that regenerates the packet from the document information keeps: the title alone.
    const char* const regeneratedXmpPacket
        = "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
          "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
          "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Annual report 2026</rdf:li></rdf:Alt></dc:title>\n"
          "</rdf:Description></rdf:RDF></x:xmpmeta>\n"
          "<?xpacket end=\"w\"?>";

    Handle indirect(QPDF& pdf, const std::string& text) { return pdf.makeIndirectObject(Handle::parse(text)); }

    Handle streamOf(QPDF& pdf, const std::string& data, const std::string& dictionary = "<< >>")
    {
        Handle stream = Handle::newStream(&pdf, data);
        Handle entries = Handle::parse(dictionary);
        for (const std::string& key : entries.getKeys()) {
            stream.getDict().replaceKey(key, entries.getKey(key));
        }
        return stream;
    }

    Handle newPage(QPDF& pdf, const std::string& content, Handle resources)
    {
        Handle page = indirect(pdf, "<< /Type /Page /MediaBox [0 0 612 792] >>");
        page.replaceKey("/Contents", streamOf(pdf, content));
        page.replaceKey("/Resources", resources);
        QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(page), false);
        return page;
    }

    std::string sidewaysText()
    {
        // A table turned on its side, as landscape tables in portrait documents are set.
        std::string content;
        for (int row = 0; row < 20; ++row) {
            content += "BT /F1 11 Tf 0 1 -1 0 " + std::to_string(90 + row * 24) + " 72 Tm (Row "
                + std::to_string(row + 1) + ": measured 4" + std::to_string(row) + ".5 units, within range) Tj ET\n";
        }
        return content;
    }

    Handle addPhotoPage(QPDF& pdf)
    {
        Handle resources = Handle::parse("<< /XObject << >> >>");
        const QByteArray jpeg = TestPdf::cameraJpeg(photoWidth, photoHeight, 7);
        resources.getKey("/XObject")
            .replaceKey("/Im0",
                streamOf(pdf, jpeg.toStdString(),
                    "<< /Type /XObject /Subtype /Image /Width " + std::to_string(photoWidth) + " /Height "
                        + std::to_string(photoHeight)
                        + " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode >>"));
        return newPage(pdf, "q 576 0 0 720 18 36 cm /Im0 Do Q\n", resources);
    }

    Handle addSidewaysPage(QPDF& pdf, Handle font)
    {
        Handle resources = Handle::parse("<< /Font << >> >>");
        resources.getKey("/Font").replaceKey("/F1", font);
        return newPage(pdf, sidewaysText(), resources);
    }

    void build(QPDF& pdf, bool signedToo)
    {
        pdf.emptyPDF();
        Handle root = pdf.getRoot();
        Handle font = indirect(pdf, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
        Handle layer = indirect(pdf, "<< /Type /OCG /Name (Reviewer notes) >>");

        Handle firstResources = Handle::parse("<< /Font << >> /Properties << >> >>");
        firstResources.getKey("/Font").replaceKey("/F1", font);
        firstResources.getKey("/Properties").replaceKey("/MC0", layer);
        Handle page1 = newPage(pdf,
            "/H1 << /MCID 0 >> BDC BT /F1 24 Tf 72 720 Td (Annual report 2026) Tj ET EMC\n"
            "/Figure << /MCID 1 >> BDC q 0 0 0.8 rg 72 600 80 80 re f Q EMC\n"
            "/OC /MC0 BDC BT /F1 12 Tf 72 560 Td (Layer text: reviewer notes) Tj ET EMC\n"
            "BT /F1 12 Tf 72 400 Td (See the photo on the next page) Tj ET\n"
            "BT /F1 10 Tf 72 330 Td (Applicant:) Tj ET\n",
            firstResources);

        Handle page2 = addPhotoPage(pdf);
        Handle page3 = addSidewaysPage(pdf, font);

        // Tags: a document element holding a heading and a figure with its Alt text.
        Handle structRoot = indirect(pdf, "<< /Type /StructTreeRoot /ParentTreeNextKey 1 >>");
        Handle documentElement = indirect(pdf, "<< /Type /StructElem /S /Document /Lang (en-GB) >>");
        Handle heading = indirect(pdf, "<< /Type /StructElem /S /H1 /K 0 >>");
        Handle figure
            = indirect(pdf, "<< /Type /StructElem /S /Figure /K 1 /Alt (A blue square, the archive's logo) >>");
        for (Handle element : { heading, figure }) {
            element.replaceKey("/P", documentElement);
            element.replaceKey("/Pg", page1);
        }
        documentElement.replaceKey("/P", structRoot);
        documentElement.replaceKey("/K", Handle::newArray({ heading, figure }));
        structRoot.replaceKey("/K", documentElement);
        structRoot.replaceKey("/ParentTree",
            Handle::newDictionary(
                { { "/Nums", Handle::newArray({ Handle::newInteger(0), Handle::newArray({ heading, figure }) }) } }));
        page1.replaceKey("/StructParents", Handle::newInteger(0));
        root.replaceKey("/StructTreeRoot", structRoot);
        root.replaceKey("/MarkInfo", Handle::parse("<< /Marked true >>"));
        root.replaceKey("/Lang", Handle::newString("en-GB"));

        // A filled text field with its appearance, and a link to the named destination.
        Handle helvetica = indirect(pdf, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
        Handle appearanceResources = Handle::parse("<< /Font << >> >>");
        appearanceResources.getKey("/Font").replaceKey("/Helv", helvetica);
        Handle appearance = streamOf(pdf, "/Tx BMC BT /Helv 12 Tf 2 6 Td (Jane Doe) Tj ET EMC",
            "<< /Type /XObject /Subtype /Form /BBox [0 0 228 24] >>");
        appearance.getDict().replaceKey("/Resources", appearanceResources);
        Handle field = indirect(pdf,
            "<< /Type /Annot /Subtype /Widget /FT /Tx /T (applicant) /V (Jane Doe) /DA (/Helv 12 Tf 0 g) /F 4"
            " /Rect [140 324 368 348] >>");
        field.replaceKey("/P", page1);
        field.replaceKey("/AP", Handle::newDictionary({ { "/N", appearance } }));
        Handle link
            = indirect(pdf, "<< /Type /Annot /Subtype /Link /Rect [72 395 260 415] /Border [0 0 0] /Dest (photo) >>");
        page1.replaceKey("/Annots", Handle::newArray({ link, field }));
        Handle acroForm = Handle::parse("<< /DA (/Helv 0 Tf 0 g) /DR << /Font << >> >> >>");
        acroForm.getKey("/DR").getKey("/Font").replaceKey("/Helv", helvetica);
        acroForm.replaceKey("/Fields", Handle::newArray({ field }));

        if (signedToo) {
            Handle signature = indirect(pdf,
                "<< /Type /Sig /Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached /Name (A. Signer)"
                " /M (D:20260105100000Z) /Reason (Approved) /ByteRange [0 1000 9192 1000] /Contents <"
                    + std::string(1024, '0') + "> >>");
            Handle signatureWidget = indirect(pdf,
                "<< /Type /Annot /Subtype /Widget /FT /Sig /T (" + std::string(signatureField)
                    + ") /F 132 /Rect [0 0 0 0] >>");
            signatureWidget.replaceKey("/V", signature);
            signatureWidget.replaceKey("/P", page3);
            page3.replaceKey("/Annots", Handle::newArray({ signatureWidget }));
            acroForm.getKey("/Fields").appendItem(signatureWidget);
            acroForm.replaceKey("/SigFlags", Handle::newInteger(3));
        }
        root.replaceKey("/AcroForm", acroForm);

        // Navigation: a named destination, an outline of two entries, page labels i, 1, 2.
        Handle photoDestination = Handle::newArray(
            { page2, Handle::newName("/XYZ"), Handle::newInteger(0), Handle::newInteger(792), Handle::newInteger(0) });
        Handle attachment = streamOf(pdf, "year,visitors\n2025,1200\n2026,1350\n", "<< /Type /EmbeddedFile >>");
        attachment.getDict().replaceKey("/Params", Handle::parse("<< /Size 34 >>"));
        Handle fileSpec = indirect(pdf, "<< /Type /Filespec /F (visitors.csv) /UF (visitors.csv) >>");
        fileSpec.replaceKey("/EF", Handle::newDictionary({ { "/F", attachment } }));
        Handle names = Handle::newDictionary();
        names.replaceKey("/Dests",
            Handle::newDictionary(
                { { "/Names", Handle::newArray({ Handle::newString("photo"), photoDestination }) } }));
        names.replaceKey("/EmbeddedFiles",
            Handle::newDictionary({ { "/Names", Handle::newArray({ Handle::newString("visitors.csv"), fileSpec }) } }));
        root.replaceKey("/Names", names);

        Handle outlines = indirect(pdf, "<< /Type /Outlines /Count 2 >>");
        Handle first = indirect(pdf, "<< /Title (The photo) /Dest (photo) >>");
        Handle second = indirect(pdf, "<< /Title (The table) >>");
        second.replaceKey("/Dest", Handle::newArray({ page3, Handle::newName("/Fit") }));
        first.replaceKey("/Parent", outlines);
        second.replaceKey("/Parent", outlines);
        first.replaceKey("/Next", second);
        second.replaceKey("/Prev", first);
        outlines.replaceKey("/First", first);
        outlines.replaceKey("/Last", second);
        root.replaceKey("/Outlines", outlines);
        root.replaceKey("/PageLabels", Handle::parse("<< /Nums [0 << /S /r >> 1 << /S /D >>] >>"));

        // A hidden layer, and metadata of the archive's own.
        Handle layerProperties = Handle::parse("<< /D << /Name (Default) >> >>");
        layerProperties.replaceKey("/OCGs", Handle::newArray({ layer }));
        layerProperties.getKey("/D").replaceKey("/Order", Handle::newArray({ layer }));
        layerProperties.getKey("/D").replaceKey("/OFF", Handle::newArray({ layer }));
        root.replaceKey("/OCProperties", layerProperties);
        root.replaceKey("/Metadata", streamOf(pdf, xmpPacket, "<< /Type /Metadata /Subtype /XML >>"));
        pdf.getTrailer().replaceKey("/Info",
            indirect(
                pdf, "<< /Title (Annual report 2026) /Author (Example Archive) /Producer (a hand-made writer) >>"));
    }

    bool save(QPDF& pdf, const QString& path)
    {
        // The writer keeps the name's pointer (it seeds the document ID), so the bytes must outlive it.
        const QByteArray outputName = QFile::encodeName(path);
        QPDFWriter writer(pdf, outputName.constData());
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        return true;
    }

    void removeFrom(Handle dictionary, const std::string& key) { dictionary.removeKey(key); }

    void lose(QPDF& pdf, Feature feature)
    {
        Handle root = pdf.getRoot();
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        Handle page1 = pages.at(0).getObjectHandle();
        switch (feature) {
        case Feature::Tags:
            return removeFrom(root, "/StructTreeRoot");
        case Feature::MarkInfo:
            return removeFrom(root, "/MarkInfo");
        case Feature::Language:
            return removeFrom(root, "/Lang");
        case Feature::AltText:
            return removeFrom(root.getKey("/StructTreeRoot").getKey("/K").getKey("/K").getArrayItem(1), "/Alt");
        case Feature::FormField:
            // Flattened: the value is drawn into the page and the field is gone.
            page1.replaceKey("/Annots", Handle::newArray({ page1.getKey("/Annots").getArrayItem(0) }));
            return removeFrom(root, "/AcroForm");
        case Feature::FieldValue:
            return removeFrom(page1.getKey("/Annots").getArrayItem(1), "/V");
        case Feature::Link:
            page1.replaceKey("/Annots", Handle::newArray({ page1.getKey("/Annots").getArrayItem(1) }));
            return;
        case Feature::Outline:
            return removeFrom(root, "/Outlines");
        case Feature::PageLabels:
            return removeFrom(root, "/PageLabels");
        case Feature::Layer:
            return removeFrom(root, "/OCProperties");
        case Feature::CustomXmp:
            return root.getKey("/Metadata")
                .replaceStreamData(regeneratedXmpPacket, Handle::newNull(), Handle::newNull());
        case Feature::Attachment:
            return removeFrom(root.getKey("/Names"), "/EmbeddedFiles");
        case Feature::NamedDestination: {
            // As the interpreter does: the names go, links and bookmarks jump to the page itself.
            Handle destination = root.getKey("/Names").getKey("/Dests").getKey("/Names").getArrayItem(1);
            page1.getKey("/Annots").getArrayItem(0).replaceKey("/Dest", destination);
            root.getKey("/Outlines").getKey("/First").replaceKey("/Dest", destination);
            return removeFrom(root.getKey("/Names"), "/Dests");
        }
        case Feature::Orientation:
            return pages[2].getObjectHandle().replaceKey("/Rotate", Handle::newInteger(90));
        }
    }
} // namespace

namespace RichDocument {
    QList<Feature> allFeatures()
    {
        return { Feature::Tags, Feature::MarkInfo, Feature::Language, Feature::AltText, Feature::FormField,
            Feature::FieldValue, Feature::Link, Feature::Outline, Feature::PageLabels, Feature::Layer,
            Feature::CustomXmp, Feature::Attachment, Feature::NamedDestination, Feature::Orientation };
    }

    bool write(const QString& path)
    {
        try {
            QPDF pdf;
            build(pdf, false);
            return save(pdf, path);
        } catch (const std::exception&) {
            return false;
        }
    }

    bool writeSigned(const QString& path)
    {
        try {
            QPDF pdf;
            build(pdf, true);
            return save(pdf, path);
        } catch (const std::exception&) {
            return false;
        }
    }

    bool writeSideways(const QString& path)
    {
        try {
            QPDF pdf;
            pdf.emptyPDF();
            addPhotoPage(pdf);
            addSidewaysPage(pdf, indirect(pdf, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
            return save(pdf, path);
        } catch (const std::exception&) {
            return false;
        }
    }

    QString signatureFieldName() { return QString::fromLatin1(signatureField); }

    bool writeWithout(const QString& source, const QString& target, Feature feature)
    {
        try {
            QPDF pdf;
            pdf.processFile(QFile::encodeName(source).constData());
            lose(pdf, feature);
            return save(pdf, target);
        } catch (const std::exception&) {
            return false;
        }
    }
} // namespace RichDocument
