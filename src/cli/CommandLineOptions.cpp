#include "cli/CommandLineOptions.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QThread>
#include <cmath>

namespace {
    const QString smallPreset = QStringLiteral("small");
    const QString mediumPreset = QStringLiteral("medium");
    const QString largePreset = QStringLiteral("large");
    constexpr int helpWidth = 79; // the help fits a terminal of 80 columns

    /** Text broken at spaces into lines of at most width characters; a longer word is broken where it must be. */
    QString wrapped(const QString& text, int width)
    {
        QStringList lines;
        QString line;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const int needed = line.isEmpty() ? word.size() : line.size() + 1 + word.size();
            if (needed <= width) {
                line = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
                continue;
            }
            if (!line.isEmpty()) {
                lines << line;
            }
            line = word;
            while (line.size() > width) {
                lines << line.left(width);
                line = line.mid(width);
            }
        }
        if (!line.isEmpty()) {
            lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    }

    bool takesValue(QChar shortName) { return QStringLiteral("oplj").contains(shortName); }

    bool takesValue(const QString& longName)
    {
        static const QStringList withValues = { QStringLiteral("output"), QStringLiteral("preset"),
            QStringLiteral("level"), QStringLiteral("target-size"), QStringLiteral("files-from"),
            QStringLiteral("jobs"), QStringLiteral("password-file") };
        return withValues.contains(longName);
    }
} // namespace

CommandLineOptions CommandLineOptions::parse(const QStringList& arguments)
{
    CommandLineOptions options;
    QCommandLineParser parser;
    parser.setApplicationDescription(
        wrapped(tr("Makes PDF files smaller. Each document is rewritten by Ghostscript, "
                   "checked with qpdf and delivered into the output folder under a name "
                   "that clashes with nothing there, never larger than its source. "
                   "Results go to standard output, failures and warnings to standard error."),
            helpWidth));
    const QCommandLineOption output({ QStringLiteral("o"), QStringLiteral("output") },
        tr("Output folder, created when missing; \"-\" writes the one result to standard output. "
           "Required unless --in-place is given."),
        tr("DIR"));
    const QCommandLineOption inPlace({ QStringLiteral("i"), QStringLiteral("in-place") },
        tr("Replace each document by its compressed copy, only when that copy is smaller and sound; "
           "mode, owner and modification time are kept."));
    const QCommandLineOption skipExisting(
        QStringLiteral("skip-existing"), tr("Skip a document whose name exists in the output folder already."));
    const QCommandLineOption overwrite(QStringLiteral("overwrite"),
        tr("Replace a same-named file in the output folder, in one step (never a source document)."));
    const QCommandLineOption preset({ QStringLiteral("p"), QStringLiteral("preset") },
        tr("Compression preset: small, medium or large (default: medium)."), tr("PRESET"));
    const QCommandLineOption level({ QStringLiteral("l"), QStringLiteral("level") },
        tr("Custom level from 1 (smallest file) to 10 (best images), instead of a preset."), tr("LEVEL"));
    const QCommandLineOption targetSize(QStringLiteral("target-size"),
        tr("Deliver the copy of best quality that is at most SIZE: bytes, or with a K, M or G suffix in units of "
           "1024 as du -h and ls -h print them (500K, 1.5M). A document that cannot be made that small gets "
           "nothing, counts as failed and leaves nothing behind, unless --best-effort is given. Not with -p or -l."),
        tr("SIZE"));
    const QCommandLineOption bestEffort(QStringLiteral("best-effort"),
        tr("With --target-size: a document that cannot be made that small gets its smallest copy, which "
           "counts as delivered (\"fits\": false in JSON)."));
    const QCommandLineOption invalidateSignatures(QStringLiteral("invalidate-signatures"),
        tr("Compress signed documents too, which voids their signatures (the copy keeps the signature fields). "
           "Without it a signed document is left as it is and counts as skipped."));
    const QCommandLineOption force({ QStringLiteral("f"), QStringLiteral("force") },
        tr("With --in-place: also replace documents that have other hard links, which then keep the old "
           "content."));
    const QCommandLineOption recursive({ QStringLiteral("r"), QStringLiteral("recursive") },
        tr("Take the PDFs in folders and their subfolders; the output folder gets the same subfolders."));
    const QCommandLineOption filesFrom(QStringLiteral("files-from"),
        tr("Read more FILE|FOLDER names from FILE, one a line (\"-\": standard input)."), tr("FILE"));
    const QCommandLineOption nulSeparated({ QStringLiteral("0"), QStringLiteral("null") },
        tr("The names of --files-from are separated by NUL bytes, as find -print0 writes them."));
    const QCommandLineOption jobs({ QStringLiteral("j"), QStringLiteral("jobs") },
        tr("Compressions at once (default: the number of cores; at most twice the number of cores)."), tr("N"));
    const QCommandLineOption passwordFile(QStringLiteral("password-file"),
        tr("File of open passwords, one per line, tried in turn on locked documents."), tr("FILE"));
    const QCommandLineOption json(QStringLiteral("json"),
        tr("One JSON object per document on standard output, then a summary object; with -v each step too."));
    const QCommandLineOption quiet({ QStringLiteral("q"), QStringLiteral("quiet") },
        tr("Print only the documents that failed. The last of -q and -v given wins."));
    const QCommandLineOption verbose({ QStringLiteral("v"), QStringLiteral("verbose") },
        tr("Also print each document's steps: inspection, unlocking, the copies weighed and the one chosen."));
    const QCommandLineOption verify(QStringLiteral("verify"),
        tr("Measure how alike every page of each delivered copy looks to its source (SSIM); -v lists every page."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") }, tr("Show this help."));
    const QCommandLineOption version(QStringLiteral("version"), tr("Show the version."));
    parser.addOptions(
        { output, inPlace, force, skipExisting, overwrite, preset, level, targetSize, bestEffort, invalidateSignatures,
            recursive, filesFrom, nulSeparated, jobs, passwordFile, json, quiet, verbose, verify, help, version });
    const QString inputName = tr("FILE|FOLDER");
    parser.addPositionalArgument(inputName,
        tr("PDF documents, or folders that hold them; \"-\" reads one PDF from standard input."),
        inputName + QStringLiteral("..."));
    // The parser names the program by the path it was started with; the help names the command.
    options.m_helpText = parser.helpText();
    if (!arguments.isEmpty()) {
        options.m_helpText.replace(arguments.first(), QStringLiteral("kompresto"));
    }

    if (!parser.parse(arguments)) {
        options.fail(parser.errorText());
        return options;
    }
    if (parser.isSet(help)) {
        options.m_action = Action::ShowHelp;
        return options;
    }
    if (parser.isSet(version)) {
        options.m_action = Action::ShowVersion;
        return options;
    }

    options.m_inputs = parser.positionalArguments();
    options.m_outputFolder = parser.value(output);
    options.m_recursive = parser.isSet(recursive);
    options.m_passwordFile = parser.value(passwordFile);
    options.m_json = parser.isSet(json);
    options.m_verify = parser.isSet(verify);
    options.readQuietAndVerbose(arguments);
    options.m_bestEffort = parser.isSet(bestEffort);
    options.m_force = parser.isSet(force);
    options.m_inPlace = parser.isSet(inPlace);
    options.m_skipExisting = parser.isSet(skipExisting);
    options.m_overwrite = parser.isSet(overwrite);
    options.m_filesFrom = parser.value(filesFrom);
    options.m_nulSeparated = parser.isSet(nulSeparated);
    if (options.checkCombinations()
        && options.readSetting(parser.value(preset), parser.value(level), parser.isSet(preset), parser.isSet(level))
        && (!parser.isSet(targetSize)
            || options.readTargetSize(parser.value(targetSize), parser.isSet(preset) || parser.isSet(level)))
        && options.readJobs(parser.isSet(jobs) ? parser.value(jobs) : QString())) {
        options.m_action = Action::Compress;
        options.m_setting.invalidatesSignatures = parser.isSet(invalidateSignatures);
        if (options.m_bestEffort && options.m_setting.mode != FitUnder) {
            options.fail(tr("--best-effort says what to do with a document that does not fit: give --target-size "
                            "SIZE with it."));
        }
    }
    return options;
}

bool CommandLineOptions::checkCombinations()
{
    const QString standardInput = QStringLiteral("-");
    if (m_inPlace && !m_outputFolder.isEmpty()) {
        fail(tr("--in-place replaces the documents themselves: give no output folder with it."));
    } else if (!m_inPlace && m_outputFolder.isEmpty()) {
        fail(tr("No output folder given: name one with -o DIR, or replace the documents with --in-place."));
    } else if (m_inputs.isEmpty() && m_filesFrom.isEmpty()) {
        fail(tr("No documents given: name PDF files or folders after the options."));
    } else if (m_skipExisting && m_overwrite) {
        fail(tr("Give either --skip-existing or --overwrite, not both."));
    } else if (m_inPlace && (m_skipExisting || m_overwrite)) {
        fail(tr("--in-place goes with neither --skip-existing nor --overwrite."));
    } else if (m_force && !m_inPlace) {
        fail(tr("--force lets --in-place replace documents with other hard links: give -i with it."));
    } else if (m_nulSeparated && m_filesFrom.isEmpty()) {
        fail(tr("-0 tells how the names of --files-from are separated: give --files-from FILE with it."));
    } else if (m_inputs.count(standardInput) + (m_filesFrom == standardInput ? 1 : 0) > 1) {
        fail(tr("Standard input can be read only once: give \"-\" as one input or as the --files-from list."));
    } else if (m_inPlace && m_inputs.contains(standardInput)) {
        fail(tr("A document from standard input cannot be replaced in place: give an output with -o."));
    } else if (toStandardOutput() && (m_json || m_skipExisting || m_overwrite)) {
        fail(tr("-o - writes the document itself to standard output: --json, --skip-existing and --overwrite "
                "do not go with it."));
    } else {
        return true;
    }
    return false;
}

void CommandLineOptions::fail(const QString& message)
{
    m_action = Action::UsageError;
    m_usageError = message;
}

bool CommandLineOptions::readSetting(const QString& preset, const QString& level, bool presetGiven, bool levelGiven)
{
    if (presetGiven && levelGiven) {
        fail(tr("Give either a preset or a level, not both."));
        return false;
    }
    if (levelGiven) {
        bool isNumber = false;
        const int value = level.toInt(&isNumber);
        if (!isNumber || value < CompressSetting::minimumLevel || value > CompressSetting::maximumLevel) {
            fail(tr("The level must be a whole number from 1 to 10, not \"%1\".").arg(level));
            return false;
        }
        m_setting.mode = Custom;
        m_setting.level = static_cast<quint16>(value);
        return true;
    }
    const QString name = presetGiven ? preset.toLower() : mediumPreset;
    if (name == smallPreset) {
        m_setting.mode = High;
    } else if (name == mediumPreset) {
        m_setting.mode = Medium;
    } else if (name == largePreset) {
        m_setting.mode = Low;
    } else {
        fail(tr("Unknown preset \"%1\": use small, medium or large.").arg(preset));
        return false;
    }
    return true;
}

qint64 CommandLineOptions::parseSize(const QString& text)
{
    static const QString suffixes = QStringLiteral("KMG");
    QString number = text.trimmed();
    int shift = 0;
    const int suffix = number.isEmpty() ? -1 : suffixes.indexOf(number.back().toUpper());
    if (suffix >= 0) {
        shift = 10 * (suffix + 1);
        number.chop(1);
    }
    // Plain digits with at most one decimal point: no sign, exponent, "inf" or "nan" gets through.
    static const QRegularExpression plain(QStringLiteral("^[0-9]{1,15}(\\.[0-9]{1,6})?$"));
    if (!plain.match(number).hasMatch() || (shift == 0 && number.contains(QLatin1Char('.')))) {
        return -1;
    }
    const double bytes = std::floor(number.toDouble() * static_cast<double>(qint64(1) << shift));
    // Past this no file system holds a file; it also keeps the conversion inside qint64.
    constexpr double largest = static_cast<double>(qint64(1) << 60);
    if (bytes < 1.0 || bytes > largest) {
        return -1;
    }
    return static_cast<qint64>(bytes);
}

bool CommandLineOptions::readTargetSize(const QString& size, bool settingGiven)
{
    if (settingGiven) {
        fail(tr("--target-size chooses the level itself: give it without -p or -l."));
        return false;
    }
    const qint64 bytes = parseSize(size);
    if (bytes <= 0) {
        fail(tr("The target size must be a positive number of bytes, or one with a K, M or G suffix (500K, 1.5M), "
                "not \"%1\".")
                 .arg(size));
        return false;
    }
    m_setting.mode = FitUnder;
    m_setting.targetSize = bytes;
    return true;
}

int CommandLineOptions::jobBound() { return 2 * qMax(1, QThread::idealThreadCount()); }

bool CommandLineOptions::readJobs(const QString& jobs)
{
    if (jobs.isNull()) {
        m_jobs = qMax(1, QThread::idealThreadCount());
        return true;
    }
    // Any count of digits is a number of jobs, however large; only the bound below limits it.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(jobs).hasMatch() || jobs.count(QLatin1Char('0')) == jobs.size()) {
        fail(tr("The number of jobs must be a whole number of 1 or more, not \"%1\".").arg(jobs));
        return false;
    }
    bool fitsInInt = false;
    const int asked = jobs.toInt(&fitsInInt);
    m_jobs = fitsInInt && asked <= jobBound() ? asked : jobBound();
    if (m_jobs != asked || !fitsInInt) {
        m_jobsLowered = jobs;
    }
    return true;
}

void CommandLineOptions::readQuietAndVerbose(const QStringList& arguments)
{
    for (int index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments.at(index);
        if (argument == QLatin1String("--")) {
            return; // names follow, whatever they look like
        }
        if (argument.startsWith(QLatin1String("--"))) {
            const QString name = argument.mid(2).section(QLatin1Char('='), 0, 0);
            m_quiet = name == QLatin1String("quiet") || (m_quiet && name != QLatin1String("verbose"));
            m_verbose = name == QLatin1String("verbose") || (m_verbose && name != QLatin1String("quiet"));
            index += takesValue(name) && !argument.contains(QLatin1Char('=')) ? 1 : 0;
            continue;
        }
        if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2) {
            continue;
        }
        // Short options may be compacted (-qv); one that takes a value ends the group.
        for (int position = 1; position < argument.size(); ++position) {
            const QChar name = argument.at(position);
            if (takesValue(name)) {
                index += position + 1 == argument.size() ? 1 : 0;
                break;
            }
            m_quiet = name == QLatin1Char('q') || (m_quiet && name != QLatin1Char('v'));
            m_verbose = name == QLatin1Char('v') || (m_verbose && name != QLatin1Char('q'));
        }
    }
}
