// Prints the version of the Ghostscript library it is linked with, as Ghostscript writes it
// ("10.00.0"). The build runs it once at configure time: the library's headers carry no version.
#include <ghostscript/iapi.h>

#include <cstdio>

int main()
{
    gsapi_revision_t revision;
    if (gsapi_revision(&revision, sizeof revision) != 0) {
        return 1;
    }
    std::printf("%ld.%02ld.%ld", revision.revision / 1000, revision.revision % 1000 / 10, revision.revision % 10);
    return 0;
}
