#pragma once

// The benchmarks' corpus: 999 interviews, each with a sound (a bare header), a transcription of 200
// extracts and values for 30 variables, two in three with a listening file (a missing one is the usual
// case: only the interviews listened to have one); its corpus file names the 30 variables, 5 modalities each.
#include <QString>
#include <QStringList>
#include <functional>

namespace pavelin::bench {

constexpr int NbEntretiens = 999;
constexpr int NbExtraits = 200;
constexpr int NbVariables = 30;
constexpr int NbModalites = 5;

// "entretien007.wav" and its companions.
QString NomEntretien(int i, const char* extension);
bool AvecEcoutes(int i);
inline QString NomCorpus() { return QStringLiteral("corpus.Crp"); }

// Writes the corpus into a folder; false when a file could not be written.
bool FabriquerCorpus(const QString& dossier);

// The corpus tools' commands: "make <folder>" writes the corpus there, "measure <folder> <runs>" hands the
// folder and the number of runs to mesurer. Gives the exit status.
int ExecuterCommande(const QStringList& args, const std::function<int(const QString& dossier, int essais)>& mesurer);

}  // namespace pavelin::bench
