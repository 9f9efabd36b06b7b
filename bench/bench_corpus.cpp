// Corpus summaries benchmark tool. Commands:
//   make <folder>             writes the benchmarks' corpus (corpus_genere.h): 999 interviews, each with a
//                             sound and a transcription of 200 extracts, two in three with a listening file
//   measure <folder> <runs>   times, in one process, the summaries of every interview (transcriptions and
//                             listening shares) against merely reading the same files' bytes; prints the
//                             medians in seconds and their ratio
#include "chrono.h"
#include "corpus_genere.h"
#include "muets.h"

#include "corpus/ecoute.h"
#include "corpus/resumes_entretiens.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

using namespace pavelin;

namespace {

using namespace pavelin::bench;

int Mesurer(const QString& dossier, int essais)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Every sound and transcription exists: a box would mean the benchmark measures the wrong thing.
    ContexteMuet programme;
    Contexte& ctx = programme.ctx;
    ctx.corpus.RepProjet = dossier + u'/';
    ctx.corpus.Entretiens.Recreer(NbEntretiens());
    for (int i = 1; i <= NbEntretiens(); ++i)
        ctx.corpus.Entretiens.Modifier(i).Fichier = NomEntretien(i, "wav");
    ctx.corpus.NbEntretiens = NbEntretiens();

    qint64 octets = 0;
    const auto lireLesOctets = [&] { octets = LireLesOctets(dossier, {"Rtr", "Lct"}); };
    const auto resumer = [&] {
        Lire_Retranscriptions(ctx, 1, NbEntretiens());
        // As the interview list goes through its rows: one folder index for the pass.
        IndexDossiers dossiers;
        for (int i = 1; i <= NbEntretiens(); ++i)
            Calculer_PrcLect(ctx, static_cast<std::int16_t>(i), &dossiers);
    };
    const auto [lecture, resumes] = ChronometrerEnAlternance(essais, lireLesOctets, resumer);
    if (programme.dialogues.echecs > 0 || ctx.corpus.Entretiens[NbEntretiens()].NbExtraits != NbExtraits
        || ctx.corpus.Entretiens[1].PrcLect == 0 || ctx.corpus.Entretiens[3].PrcLect != 0)
        return 1;

    std::printf("%-44s %10s %10s\n", "999 interviews, 200 extracts, 1/3 no Lct", "median s", "ratio");
    std::printf("%-44s %10.4f %10s   (%.1f MB)\n", "plain read of the Rtr and Lct files", lecture, "1.00", octets / 1e6);
    std::printf("%-44s %10.4f %10.2f   (target <= 3 x plain read)\n", "summaries: transcriptions + listening shares",
                resumes, resumes / lecture);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return ExecuterCommande(application.arguments(), Mesurer);
}
