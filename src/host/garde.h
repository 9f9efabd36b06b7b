#pragma once

#include <QString>
#include <functional>

namespace pavelin {

struct Contexte;

// For the drawings that go on past a failing statement: runs one statement and swallows the
// ErreurExecution it throws (a refused value or a non-finite number, a missing element, an index
// outside a table, a value that cannot be held). Returns whether the statement ran to its end.
bool IgnorerEchec(const std::function<void()>& instruction);

// One step of such a drawing, written as the statement it runs:
//   ETAPE(titre.Left(x + 160));
//   ETAPE(titre.Width(w - 160 - hd.Width()));
// The whole statement, the evaluation of its arguments included, is skipped when it fails.
#define ETAPE(...) ::pavelin::IgnorerEchec([&] { __VA_ARGS__; })

// Runs a top-level entry of the corpus code (opening a corpus, an import, loading a sound).
// Whatever it throws is shown in a critical box titled "Orvik": an ErreurExecution's own (French)
// message, or for any other fault a French sentence, its own words going to standard error. The
// pointer of the window it works in, and of every host window whose pointer the entry set, goes back
// to the arrow. While a wait lets the user interface run (ModeleHote::Occupe), no entry starts: it is
// refused and nothing runs. Returns whether the entry ran to its end.
bool GarderEntree(Contexte& ctx, const QString& fenetre, const std::function<void()>& entree);

}  // namespace pavelin
