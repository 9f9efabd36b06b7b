#pragma once

// The benchmarks' corpus: 999 interviews (or PAVELIN_BENCH_INTERVIEWS), each with a sound (a bare header), a transcription of 200
// extracts of 20 themes and values for 30 variables, two in three with a listening file (a missing one is
// the usual case: only the interviews listened to have one); its corpus file names the 20 themes and the 30
// variables, 5 modalities each. Cached waveform pictures for one interview in three come on demand.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace pavelin::bench {

// PAVELIN_BENCH_INTERVIEWS, from 1 to 32,767 (the most a corpus holds); 999 when it is not set; 0 when it is
// not such a number.
int NbEntretiens();
constexpr int NbExtraits = 200;
constexpr int NbThemes = 20;   // extract k of interview i has the theme code 100 + (i + k) % NbThemes
constexpr int NbVariables = 30;
constexpr int NbModalites = 5;

// "entretien007.wav" and its companions.
QString NomEntretien(int i, const char* extension);
bool AvecEcoutes(int i);
bool AvecImage(int i);
inline QString NomCorpus() { return QStringLiteral("corpus.Crp"); }

// Writes the corpus into a folder, with `nbExtraits` extracts a transcription; false when a file could not be
// written.
bool FabriquerCorpus(const QString& dossier, int nbExtraits = NbExtraits);

// Writes a cached waveform picture, as the listening window saves it, for one interview in three.
bool FabriquerImages(const QString& dossier);

// The bytes of every interview's files of those extensions ("Rtr", "Lct"), read whole: the least that reading
// them costs.
qint64 LireLesOctets(const QString& dossier, std::initializer_list<const char*> extensions);

// The corpus tools' commands: "make <folder>" writes the corpus there (with fabriquer when one is given),
// "measure <folder> <runs>" hands the folder and the number of runs to mesurer. Gives the exit status; 2,
// with the usage, for other arguments or a PAVELIN_BENCH_INTERVIEWS that NbEntretiens refuses.
int ExecuterCommande(const QStringList& args, const std::function<int(const QString& dossier, int essais)>& mesurer,
                     const std::function<bool(const QString& dossier)>& fabriquer = {});

}  // namespace pavelin::bench
