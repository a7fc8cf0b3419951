#include "foundation/LogSite.h"

#include <QLatin1String>

namespace {
    // The end of the name in a compiler's function signature: the parameter list's opening
    // parenthesis, past an "operator()" whose own parentheses belong to the name.
    int nameEnd(const QString& signature)
    {
        const QLatin1String callOperator("operator()");
        const int callOperatorAt = signature.indexOf(callOperator);
        const int searchFrom = callOperatorAt < 0 ? 0 : callOperatorAt + callOperator.size();
        const int parenthesis = signature.indexOf(QLatin1Char('('), searchFrom);
        return parenthesis < 0 ? signature.size() : parenthesis;
    }

    // The name starts after the last space outside template brackets before its end: that space
    // follows the return type and any "static" or "virtual".
    int nameStart(const QString& signature, int end)
    {
        int depth = 0;
        for (int at = end - 1; at >= 0; --at) {
            const QChar character = signature.at(at);
            if (character == QLatin1Char('>')) {
                ++depth;
            } else if (character == QLatin1Char('<') && depth > 0) {
                --depth;
            } else if (character == QLatin1Char(' ') && depth == 0) {
                return at + 1;
            }
        }
        return 0;
    }
} // namespace

LogSite::LogSite(const char* file, const char* prettyFunction, int line)
    : m_path(sourcePath(file))
    , m_function(functionName(prettyFunction))
    , m_line(line)
{
}

QString LogSite::sourcePath(const char* file)
{
    const QString path = QString::fromUtf8(file);
    if (path.startsWith(QLatin1String("src/"))) {
        return path;
    }
    const int folder = path.lastIndexOf(QLatin1String("/src/"));
    return folder < 0 ? path : path.mid(folder + 1);
}

QString LogSite::functionName(const char* prettyFunction)
{
    // GCC writes "{anonymous}::", Clang "(anonymous namespace)::"; neither helps a reader.
    QString signature = QString::fromUtf8(prettyFunction);
    signature.remove(QLatin1String("{anonymous}::"));
    signature.remove(QLatin1String("(anonymous namespace)::"));
    const int end = nameEnd(signature);
    const int start = nameStart(signature, end);
    return signature.mid(start, end - start);
}

QDebug operator<<(QDebug debug, const LogSite& site)
{
    const QDebugStateSaver saver(debug);
    debug.noquote() << site.path() << site.function() << site.line();
    return debug;
}
