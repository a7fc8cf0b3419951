// The compression worker: runs one interpreter job that the application hands over through standard
// input, prints the interpreter's report on standard output and ends with the interpreter's code
// negated as its exit status. Asked to compare a copy with its source, it renders both and ends with 0
// or the status that says the copy lost content. Asked to shrink a document's pictures, it decodes and
// encodes them again and writes the copy. Asked for pages (a PageRequest), it draws them or measures
// their similarity with Poppler and prints the answer. It lives in a process of its own so that a reader
// that crashes, hangs or is stopped ends this one job, never the application.

#include "engine/pictures/PicturePass.h"
#include "engine/pictures/PicturePolicy.h"
#include "engine/worker/PageRequest.h"
#include "engine/worker/WorkerRequest.h"
#include "worker/CopyComparison.h"
#include "worker/InterpreterSession.h"
#include "worker/PageJobs.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
    /** Reads the request, and one byte more than a request may have, so an oversized one is seen as such. */
    QByteArray readRequest(int descriptor)
    {
        QByteArray bytes;
        std::array<char, 16384> buffer {};
        while (bytes.size() <= WorkerRequest::maximumBytes) {
            const std::size_t wanted
                = std::min(buffer.size(), static_cast<std::size_t>(WorkerRequest::maximumBytes + 1 - bytes.size()));
            const ssize_t count = read(descriptor, buffer.data(), wanted);
            if (count > 0) {
                bytes.append(buffer.data(), static_cast<int>(count));
            } else if (count == 0 || errno != EINTR) {
                break;
            }
        }
        return bytes;
    }

    void writeAll(int descriptor, const char* text, size_t length)
    {
        while (length > 0) {
            const ssize_t written = write(descriptor, text, length);
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written <= 0) {
                return;
            }
            text += written;
            length -= static_cast<size_t>(written);
        }
    }

    // A fault must end the process with its signal, so that the application sees a crash; handlers
    // that turn it into an exit status (a sanitizer's, for instance) would hide it.
    void letFaultsKill()
    {
        for (const int signalNumber : { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT }) {
            std::signal(signalNumber, SIG_DFL);
        }
    }

    /** Whether the copy shows, at the sizes readers give them, every page that shows something in the source. */
    bool copyKeepsContent(const WorkerRequest& request)
    {
        const CopyComparison::Finding finding = CopyComparison::compare(
            request.sourcePath, request.passwordArgument, request.rewritePath, request.copyPasswordArgument);
        if (finding.kind == CopyComparison::Finding::Kind::None) {
            return true;
        }
        const QByteArray message = CopyComparison::describe(finding).toUtf8() + '\n';
        writeAll(STDERR_FILENO, message.constData(), static_cast<size_t>(message.size()));
        const QByteArray line = CopyComparison::findingLine(finding) + '\n';
        writeAll(STDOUT_FILENO, line.constData(), static_cast<size_t>(line.size()));
        return false;
    }

    // A document that makes the second reader allocate without end fails this job, not the machine. The
    // sanitizers reserve far more address space than they use, so their builds go without the limit.
    void limitMemory()
    {
#if !defined(__SANITIZE_ADDRESS__)
        constexpr rlim_t addressSpace = rlim_t(3) << 30;
        const rlimit limit { addressSpace, addressSpace };
        setrlimit(RLIMIT_AS, &limit);
#endif
    }

    /** Runs a job of the second reader and ends the process with its status. */
    [[noreturn]] void runPageJob(const PageRequest& request)
    {
        limitMemory();
        const QByteArray answer = request.job == PageRequest::Job::DrawPages ? PageJobs::drawPages(request)
                                                                             : PageJobs::measureSimilarity(request);
        if (answer.isEmpty() && request.job == PageRequest::Job::MeasureSimilarity) {
            const char message[] = "The document or its copy cannot be opened.\n";
            writeAll(STDERR_FILENO, message, sizeof message - 1);
            _exit(PageRequest::DocumentsUnreadable);
        }
        writeAll(STDOUT_FILENO, answer.constData(), static_cast<size_t>(answer.size()));
        _exit(PageRequest::Answered);
    }

    /**
     * Shrinks the pictures of the source and ends the process with the outcome. The pictures are untrusted
     * data read by C codecs: here a crash, or a picture that makes them allocate without end, ends this job only.
     */
    [[noreturn]] void shrinkPictures(const WorkerRequest& request)
    {
        limitMemory();
        const PicturePass::Result result = PicturePass::run(request.sourcePath, request.picturePassword(),
            request.rewritePath, request.pictureScratch(), PicturePolicy::forLevel(request.pictureLevel()));
        const QByteArray line = "pictures " + QByteArray::number(result.pictures) + " replaced "
            + QByteArray::number(result.replaced) + '\n';
        writeAll(STDOUT_FILENO, line.constData(), static_cast<size_t>(line.size()));
        switch (result.outcome) {
        case PicturePass::Outcome::Written:
            _exit(0);
        case PicturePass::Outcome::NothingShrunk:
            _exit(WorkerRequest::NothingShrunk);
        case PicturePass::Outcome::Unreadable:
        case PicturePass::Outcome::Cancelled:
            break;
        }
        const QByteArray message = result.message.toUtf8() + '\n';
        writeAll(STDERR_FILENO, message.constData(), static_cast<size_t>(message.size()));
        _exit(WorkerRequest::PicturesUnreadable);
    }

    // Everything the interpreter writes, its own scratch files included, stays in the run's private
    // folder and is readable by this user only, whatever the umask of whoever started the application.
    void keepFilesPrivate(const QString& temporaryFolder)
    {
        umask(S_IRWXG | S_IRWXO);
        if (!temporaryFolder.isEmpty()) {
            setenv("TMPDIR", QFile::encodeName(temporaryFolder).constData(), 1);
        }
    }
} // namespace

int main()
{
    // The worker has a process group of its own, so a signal that ends the application at a terminal
    // no longer reaches it: it goes with the thread that started it instead.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    letFaultsKill();
    const QByteArray bytes = readRequest(STDIN_FILENO);
    PageRequest pageRequest;
    if (PageRequest::decode(bytes, pageRequest)) {
        umask(S_IRWXG | S_IRWXO);
        runPageJob(pageRequest);
    }
    WorkerRequest request;
    if (!WorkerRequest::decode(bytes, request)) {
        const char message[] = "The compression request did not arrive whole.\n";
        writeAll(STDERR_FILENO, message, sizeof message - 1);
        _exit(WorkerRequest::UnreadableRequest);
    }
    keepFilesPrivate(request.temporaryFolder);
    if (request.job == WorkerRequest::Job::CompareInk) {
        _exit(copyKeepsContent(request) ? 0 : WorkerRequest::RewriteLosesContent);
    }
    if (request.job == WorkerRequest::Job::ShrinkPictures) {
        shrinkPictures(request);
    }
    const int code = InterpreterSession::run(request.arguments,
        [](const char* text, int length) { writeAll(STDOUT_FILENO, text, static_cast<size_t>(length)); });
    // No exit handlers: they have nothing to flush, and a leak checker's report would change the status.
    _exit(WorkerRequest::exitStatusOf(code));
}
