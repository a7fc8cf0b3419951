#include "engine/pictures/PicturePlacements.h"

#include <cmath>
#include <deque>
#include <exception>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFAnnotationObjectHelper.hh>
#include <qpdf/QPDFMatrix.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {
    constexpr double pointsPerInch = 72.0;

    /** The only content operations that move pictures: the graphics state's save and restore, cm and Do. */
    struct Operation
    {
        enum class Kind
        {
            Save,
            Restore,
            Concatenate,
            Draw,
        };
        Kind kind = Kind::Save;
        QPDFMatrix matrix;
        std::string name;
    };
    using Operations = std::vector<Operation>;

    /** Thrown when the walk has used its budget: every size found so far stays, none can be trusted. */
    struct OutOfSteps final : std::exception
    {
        const char* what() const noexcept override { return "the walk took too many steps"; }
    };

    /** Keeps the operations that matter from a content stream, with no more operands held than cm needs. */
    class OperationCollector final : public QPDFObjectHandle::ParserCallbacks
    {
    public:
        OperationCollector(Operations& operations, qint64& budget)
            : m_operations(operations)
            , m_budget(budget)
        {
        }

        void handleObject(QPDFObjectHandle object) override
        {
            if (--m_budget < 0) {
                m_outOfSteps = true;
                terminateParsing();
            }
            if (!object.isOperator()) {
                m_operands.push_back(object);
                if (m_operands.size() > 6) {
                    m_operands.pop_front();
                }
                return;
            }
            collect(object.getOperatorValue());
            m_operands.clear();
        }
        void handleEOF() override { }
        bool outOfSteps() const { return m_outOfSteps; }

    private:
        void collect(const std::string& operatorName)
        {
            Operation operation;
            if (operatorName == "q") {
                operation.kind = Operation::Kind::Save;
            } else if (operatorName == "Q") {
                operation.kind = Operation::Kind::Restore;
            } else if (operatorName == "cm" && m_operands.size() == 6) {
                std::vector<double> values;
                for (QPDFObjectHandle& operand : m_operands) {
                    if (!operand.isNumber()) {
                        return;
                    }
                    values.push_back(operand.getNumericValue());
                }
                operation.kind = Operation::Kind::Concatenate;
                operation.matrix = QPDFMatrix(values[0], values[1], values[2], values[3], values[4], values[5]);
            } else if (operatorName == "Do" && !m_operands.empty() && m_operands.back().isName()) {
                operation.kind = Operation::Kind::Draw;
                operation.name = m_operands.back().getName();
            } else {
                return;
            }
            m_operations.push_back(std::move(operation));
        }

        Operations& m_operations;
        qint64& m_budget;
        std::deque<QPDFObjectHandle> m_operands;
        bool m_outOfSteps = false;
    };

    bool isSubtype(QPDFObjectHandle stream, const char* subtype)
    {
        return stream.isStream() && stream.getDict().getKey("/Subtype").isNameAndEquals(subtype);
    }

    QPDFMatrix matrixOf(QPDFObjectHandle form)
    {
        QPDFObjectHandle matrix = form.getDict().getKey("/Matrix");
        if (matrix.isArray() && matrix.getArrayNItems() == 6) {
            for (QPDFObjectHandle item : matrix.aitems()) {
                if (!item.isNumber()) {
                    return QPDFMatrix();
                }
            }
            return QPDFMatrix(matrix.getArrayAsMatrix());
        }
        return QPDFMatrix();
    }

    /** Follows the content streams with their transformations and records every picture's largest size. */
    class Walk final
    {
    public:
        using Placement = PicturePlacements::Placement;

        explicit Walk(qint64 budget)
            : m_budget(budget)
        {
        }

        void walkPage(QPDFPageObjectHelper& page)
        {
            QPDFObjectHandle userUnit = page.getAttribute("/UserUnit", false);
            m_userUnit = userUnit.isNumber() && userUnit.getNumericValue() > 0 ? userUnit.getNumericValue() : 1.0;
            QPDFObjectHandle resources = page.getAttribute("/Resources", false);
            Operations operations;
            OperationCollector collector(operations, m_budget);
            page.parseContents(&collector);
            if (collector.outOfSteps()) {
                throw OutOfSteps();
            }
            walk(operations, resources, QPDFMatrix(), 0);
            for (QPDFAnnotationObjectHelper& annotation : page.getAnnotations()) {
                walkAppearances(annotation, resources);
            }
        }

        std::map<QPDFObjGen, Placement>& placements() { return m_placements; }

    private:
        void walk(const Operations& operations, const QPDFObjectHandle& resources, QPDFMatrix matrix, int depth)
        {
            markUnmeasurableUnder(resources);
            std::vector<QPDFMatrix> saved;
            for (const Operation& operation : operations) {
                if (--m_budget < 0) {
                    throw OutOfSteps();
                }
                switch (operation.kind) {
                case Operation::Kind::Save:
                    saved.push_back(matrix);
                    break;
                case Operation::Kind::Restore:
                    if (!saved.empty()) {
                        matrix = saved.back();
                        saved.pop_back();
                    }
                    break;
                case Operation::Kind::Concatenate:
                    matrix.concat(operation.matrix);
                    break;
                case Operation::Kind::Draw:
                    draw(resources, operation.name, matrix, depth);
                    break;
                }
            }
        }

        void draw(QPDFObjectHandle resources, const std::string& name, const QPDFMatrix& matrix, int depth)
        {
            if (!resources.isDictionary()) {
                return;
            }
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            QPDFObjectHandle xobject = xobjects.isDictionary() ? xobjects.getKey(name) : QPDFObjectHandle();
            if (isSubtype(xobject, "/Image")) {
                record(xobject.getObjGen(), matrix);
            } else if (isSubtype(xobject, "/Form")) {
                drawForm(xobject, resources, matrix, depth + 1);
            }
        }

        void drawForm(QPDFObjectHandle form, const QPDFObjectHandle& outerResources, QPDFMatrix matrix, int depth)
        {
            if (depth > PicturePlacements::deepestNesting) {
                throw OutOfSteps();
            }
            const QPDFObjGen id = form.getObjGen();
            // A form that draws itself draws nothing that ends.
            if (id.isIndirect() && !m_drawing.insert(id).second) {
                return;
            }
            QPDFObjectHandle resources = form.getDict().getKey("/Resources");
            matrix.concat(matrixOf(form));
            walk(operationsOf(form), resources.isDictionary() ? resources : outerResources, matrix, depth);
            m_drawing.erase(id);
        }

        // An appearance is drawn so that its box, as its own matrix maps it, fills the annotation's rectangle.
        void walkAppearances(QPDFAnnotationObjectHelper& annotation, const QPDFObjectHandle& pageResources)
        {
            QPDFObjectHandle rectangle = annotation.getObjectHandle().getKey("/Rect");
            QPDFObjectHandle appearances = annotation.getObjectHandle().getKey("/AP");
            if (!rectangle.isRectangle() || !appearances.isDictionary()) {
                return;
            }
            for (const char* which : { "/N", "/R", "/D" }) {
                QPDFObjectHandle entry = appearances.getKey(which);
                if (entry.isStream()) {
                    walkAppearance(entry, rectangle.getArrayAsRectangle(), pageResources);
                } else if (entry.isDictionary()) {
                    for (auto& state : entry.ditems()) {
                        if (state.second.isStream()) {
                            walkAppearance(state.second, rectangle.getArrayAsRectangle(), pageResources);
                        }
                    }
                }
            }
        }

        void walkAppearance(
            QPDFObjectHandle form, QPDFObjectHandle::Rectangle rectangle, const QPDFObjectHandle& pageResources)
        {
            QPDFObjectHandle box = form.getDict().getKey("/BBox");
            if (!box.isRectangle()) {
                return;
            }
            const QPDFObjectHandle::Rectangle mapped = matrixOf(form).transformRectangle(box.getArrayAsRectangle());
            const double width = mapped.urx - mapped.llx;
            const double height = mapped.ury - mapped.lly;
            if (width <= 0 || height <= 0) {
                return;
            }
            const double scaleX = std::fabs(rectangle.urx - rectangle.llx) / width;
            const double scaleY = std::fabs(rectangle.ury - rectangle.lly) / height;
            const QPDFMatrix fit(scaleX, 0, 0, scaleY, std::min(rectangle.llx, rectangle.urx) - scaleX * mapped.llx,
                std::min(rectangle.lly, rectangle.ury) - scaleY * mapped.lly);
            drawForm(form, pageResources, fit, 1);
        }

        const Operations& operationsOf(QPDFObjectHandle form)
        {
            const QPDFObjGen id = form.getObjGen();
            auto cached = m_forms.find(id);
            if (cached != m_forms.end() && id.isIndirect()) {
                return cached->second;
            }
            Operations& operations = m_forms[id];
            operations.clear();
            OperationCollector collector(operations, m_budget);
            form.parseAsContents(&collector);
            if (collector.outOfSteps()) {
                throw OutOfSteps();
            }
            return operations;
        }

        void record(QPDFObjGen picture, const QPDFMatrix& matrix)
        {
            const double inchesPerUnit = m_userUnit / pointsPerInch;
            Placement& placement = m_placements[picture];
            placement.drawn = true;
            placement.widthInches = std::max(placement.widthInches, std::hypot(matrix.a, matrix.b) * inchesPerUnit);
            placement.heightInches = std::max(placement.heightInches, std::hypot(matrix.c, matrix.d) * inchesPerUnit);
        }

        /**
         * Pictures that patterns, glyphs of a font of its own or soft masks draw are drawn in spaces that
         * this walk does not follow: their sizes stay unknown.
         */
        void markUnmeasurableUnder(QPDFObjectHandle resources)
        {
            if (!resources.isDictionary()
                || (resources.isIndirect() && !m_resourcesSeen.insert(resources.getObjGen()).second)) {
                return;
            }
            for (const char* kind : { "/Pattern", "/Font" }) {
                QPDFObjectHandle entries = resources.getKey(kind);
                if (!entries.isDictionary()) {
                    continue;
                }
                for (auto& entry : entries.ditems()) {
                    QPDFObjectHandle holder = entry.second.isStream() ? entry.second.getDict() : entry.second;
                    if (holder.isDictionary()) {
                        markPicturesIn(holder.getKey("/Resources"), 0);
                    }
                }
            }
            QPDFObjectHandle states = resources.getKey("/ExtGState");
            if (states.isDictionary()) {
                for (auto& state : states.ditems()) {
                    QPDFObjectHandle mask
                        = state.second.isDictionary() ? state.second.getKey("/SMask") : QPDFObjectHandle();
                    QPDFObjectHandle group = mask.isDictionary() ? mask.getKey("/G") : QPDFObjectHandle();
                    if (group.isStream()) {
                        markPicturesIn(group.getDict().getKey("/Resources"), 0);
                    }
                }
            }
        }

        void markPicturesIn(QPDFObjectHandle resources, int depth)
        {
            if (depth > PicturePlacements::deepestNesting || !resources.isDictionary()) {
                return;
            }
            if (resources.isIndirect() && !m_markedSeen.insert(resources.getObjGen()).second) {
                return;
            }
            QPDFObjectHandle xobjects = resources.getKey("/XObject");
            if (!xobjects.isDictionary()) {
                return;
            }
            for (auto& entry : xobjects.ditems()) {
                if (--m_budget < 0) {
                    throw OutOfSteps();
                }
                if (isSubtype(entry.second, "/Image")) {
                    m_placements[entry.second.getObjGen()].measurable = false;
                } else if (isSubtype(entry.second, "/Form")) {
                    markPicturesIn(entry.second.getDict().getKey("/Resources"), depth + 1);
                }
            }
        }

        qint64 m_budget;
        double m_userUnit = 1.0;
        std::map<QPDFObjGen, Placement> m_placements;
        std::map<QPDFObjGen, Operations> m_forms;
        std::set<QPDFObjGen> m_drawing;
        std::set<QPDFObjGen> m_resourcesSeen;
        std::set<QPDFObjGen> m_markedSeen;
    };
} // namespace

PicturePlacements::PicturePlacements(std::map<QPDFObjGen, Placement> placements, bool complete)
    : m_placements(std::move(placements))
    , m_complete(complete)
{
}

PicturePlacements PicturePlacements::of(QPDF& pdf, qint64 stepBudget)
{
    Walk walk(stepBudget);
    bool complete = true;
    try {
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
            walk.walkPage(page);
        }
    } catch (const std::exception&) {
        // Out of steps, or a stream qpdf could not read: what was found stays, none of it is trusted.
        complete = false;
    }
    return PicturePlacements(std::move(walk.placements()), complete);
}

PicturePlacements::Placement PicturePlacements::placementOf(QPDFObjGen picture) const
{
    auto found = m_placements.find(picture);
    return found == m_placements.end() ? Placement() : found->second;
}
