#pragma once

#include <QDebug>
#include <QString>

/**
 * Where a progress or problem line of the log was written, filled in by the compiler so that it cannot
 * drift from the code: the source file below the project's folder, the qualified name of the function
 * (without its return type and parameters) and the line. A log reader finds the code from it:
 *   qWarning() << LOG_SITE() << "text" << value;
 * writes "src/core/engine/GSCompressor.cpp GSCompressor::compress 154 text ...".
 */
class LogSite final
{
public:
    LogSite(const char* file, const char* prettyFunction, int line);

    const QString& path() const { return m_path; }
    const QString& function() const { return m_function; }
    int line() const { return m_line; }

    /** The file's path from the project's src/ folder on, wherever the build found it. */
    static QString sourcePath(const char* file);
    /**
     * "bool GSCompressor::compress(const QString&) const" gives "GSCompressor::compress"; a lambda
     * stands for the function around it, and anonymous namespaces are left out.
     */
    static QString functionName(const char* prettyFunction);

private:
    QString m_path;
    QString m_function;
    int m_line;
};

QDebug operator<<(QDebug debug, const LogSite& site);

#define LOG_SITE() LogSite(__FILE__, Q_FUNC_INFO, __LINE__)
