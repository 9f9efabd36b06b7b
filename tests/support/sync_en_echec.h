#pragma once

// Failing syncs on demand, for the writers' tests. A test executable that uses this gets fsync taken over
// for its whole process (sync_en_echec.cpp, linked in only where this is used).

#include <atomic>
#include <sys/types.h>

namespace pavelin::test {

// How many folders were synced: a rename is durable only once its folder is.
extern std::atomic<int> dossiersSynchronises;

// While this lives, fsync fails with `erreur` on a file, or a folder, of the kind `type` (S_IFREG, S_IFDIR),
// as a network or quota file system's may.
class SyncEnEchec {
public:
    SyncEnEchec(mode_t type, int erreur);
    ~SyncEnEchec();
    SyncEnEchec(const SyncEnEchec&) = delete;
    SyncEnEchec& operator=(const SyncEnEchec&) = delete;
};

}  // namespace pavelin::test
