#pragma once

#include <QString>
#include <functional>
#include <initializer_list>

namespace pavelin {

struct Contexte;

// For the drawings that go on past a failing statement: runs one statement and swallows the
// HostError it throws. Returns whether the statement ran to its end.
bool IgnorerEchec(const std::function<void()>& instruction);
// Runs each statement in turn, skipping those that fail.
void IgnorerEchecs(std::initializer_list<std::function<void()>> instructions);

// Runs a top-level entry of the corpus code (opening a corpus, an import, loading a sound).
// Whatever it throws is shown in a critical box titled "Orvik": a HostError's own (French)
// message, or for any other fault a French sentence, its own words going to standard error. The
// pointer of the window it works in goes back to the arrow. Returns whether the entry ran to its end.
bool GarderEntree(Contexte& ctx, const QString& fenetre, const std::function<void()>& entree);

}  // namespace pavelin
