#pragma once

#include "cli/BatchReport.h"

#include <QJsonObject>
#include <QStringList>
#include <cstdio>

/**
 * The run as JSON lines for scripts: a line for each folder argument that gave no document, one object
 * per document as it ends (after its steps when verbose), then one summary object. Keys and the values
 * scripts compare are never translated; only a step's text, written for people, follows the language.
 */
class JsonReport final : public BatchReport
{
public:
    explicit JsonReport(std::FILE* out, bool verbose = false);

    /** The folder arguments that held no PDF, and those that are the output folder itself. */
    void setFolders(const QStringList& withoutDocuments, const QStringList& outputFolders);

    void begin(const BatchSummary& summary) override;
    void documentFinished(const DocumentOutcome& outcome, const BatchSummary& summary) override;
    void stopping(const BatchSummary&) override { }
    void tick(const BatchSummary&) override { }
    void end(const BatchSummary& summary) override;

    static QJsonObject documentObject(const DocumentOutcome& outcome);
    static QJsonObject summaryObject(const BatchSummary& summary);

private:
    /** What --target-size adds: the target, the runs, whether the copy fits and the level it came from. */
    static void addFit(QJsonObject& object, const DocumentOutcome& outcome);
    void writeObject(const QJsonObject& object);

    std::FILE* const m_out;
    const bool m_verbose;
    QStringList m_foldersWithoutDocuments;
    QStringList m_outputFolders;
};
