/*
 * Replaces fsync for the whole process: each call looks up the descriptor's kind with fstat,
 * counts folder syncs, and fails with the chosen errno while a SyncEnEchec for that kind lives;
 * otherwise it calls the next fsync the dynamic linker finds.
 */
#include "support/sync_en_echec.h"

#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

namespace pavelin::test {

std::atomic<int> dossiersSynchronises{0};

namespace {

std::atomic<mode_t> syncRefuse{0};  // S_IFREG or S_IFDIR while fsync fails on that kind
std::atomic<int> syncErreur{0};

}  // namespace

SyncEnEchec::SyncEnEchec(mode_t type, int erreur)
{
    // Set before the kind, so a sync that sees the kind already reads this error.
    syncErreur = erreur;
    syncRefuse = type;
}

SyncEnEchec::~SyncEnEchec() { syncRefuse = 0; }

}  // namespace pavelin::test

extern "C" int fsync(int descripteur)
{
    using Fsync = int (*)(int);
    static const auto systeme = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    struct stat etat {};
    const mode_t type = ::fstat(descripteur, &etat) == 0 ? etat.st_mode & S_IFMT : 0;
    if (type == S_IFDIR)
        ++pavelin::test::dossiersSynchronises;
    // A failed fstat gives 0, as does no SyncEnEchec, so that case is never refused.
    if (type != 0 && type == pavelin::test::syncRefuse) {
        errno = pavelin::test::syncErreur;
        return -1;
    }
    return systeme(descripteur);
}
