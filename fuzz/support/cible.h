#pragma once

// What each fuzz target of this folder defines: the small valid inputs it starts from, and what it does
// with one input, checking what must hold. support/cible.cpp turns them into a libFuzzer program. The
// targets write their files in fresh temporary folders (QTemporaryDir), on a memory file system when
// TMPDIR names one, as scripts/fuzz does: the readers' files are written and synced at every input.

#include "support/contexte_test.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <utility>
#include <vector>

namespace pavelin::fuzz {

// Named seeds, written by `<target> -ecrire_graines=<folder>` (scripts/fuzz does so before each run).
using Graines = std::vector<std::pair<QString, QByteArray>>;
Graines GrainesDeLaCible();

// Runs the readers on one input; a broken rule goes through VERIFIER.
void EssayerEntree(QByteArrayView entree);

// Stops the program on a broken rule, naming it, so that libFuzzer keeps the input that broke it.
[[noreturn]] void Echec(const char* regle, const char* fichier, int ligne);

#define VERIFIER(regle) ((regle) ? void() : ::pavelin::fuzz::Echec(#regle, __FILE__, __LINE__))

// The program state of a target, emptied for each input (boxes forgotten) but for its host windows,
// which are designed once: a window's design takes longer than most readings.
test::ContexteTest& EtatVide();

}  // namespace pavelin::fuzz
