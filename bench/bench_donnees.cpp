// Data tables benchmark tool. Commands:
//   make <folder>             writes the benchmarks' corpus (corpus_genere.h): 999 interviews with values for
//                             30 variables of 5 modalities, a transcription of 200 extracts each
//   measure <folder> <runs>   times, in one process, the data table (dictionary and attributes read, 30 × 999
//                             cells laid out and measured, rows drawn) and the flat count table against merely
//                             reading the same transcription files' bytes; prints the medians in seconds,
//                             their ratio, the memory the tables hold and the time to show the data window
#include "chrono.h"
#include "corpus_genere.h"
#include "muets.h"

#include "data/lecture_dictionnaire.h"
#include "data/tri_a_plat.h"
#include "host/rendu.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

using namespace pavelin;

namespace {

using namespace pavelin::bench;

// Resident memory of the process now, in megabytes.
double MegaOctetsResidents()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> champs = statm.readAll().split(' ');
    return champs.size() > 1 ? champs[1].toDouble() * sysconf(_SC_PAGESIZE) / 1e6 : 0;
}

// The tables hold one cell per interview and variable, one row per modality and "Non renseigné".
bool TablesCompletes(Contexte& ctx)
{
    FenetreHote& data = ctx.hote.Fenetre(QStringLiteral("FrmData"));
    FenetreHote& tap = ctx.hote.Fenetre(QStringLiteral("FrmTAP"));
    return data.Controles(QStringLiteral("lblvarD")).Count() == NbVariables + 1
           && data.Controles(QStringLiteral("lblmodD")).Count() == NbVariables * NbEntretiens() + 1
           && tap.Controles(QStringLiteral("lblmod")).Count() == NbVariables * (NbModalites + 1) + 1
           && ctx.corpus.EntCours == NbEntretiens();
}

int Mesurer(const QString& dossier, int essais)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ContexteMuet programme;
    Contexte& ctx = programme.ctx;
    ctx.corpus.NomCorpus = dossier + u'/' + NomCorpus();
    ctx.corpus.RepProjet = dossier + u'/';
    ctx.corpus.Entretiens.Recreer(NbEntretiens());
    for (int i = 1; i <= NbEntretiens(); ++i)
        ctx.corpus.Entretiens.Modifier(i).Fichier = NomEntretien(i, "wav");
    ctx.corpus.NbEntretiens = NbEntretiens();
    // The windows and their fonts exist before the memory is taken.
    renderWindow(ctx.hote.Fenetre(QStringLiteral("FrmData")));
    renderWindow(ctx.hote.Fenetre(QStringLiteral("FrmTAP")));
    const double avant = MegaOctetsResidents();

    qint64 octets = 0;
    const auto lireLesOctets = [&] { octets = LireLesOctets(dossier, {"Rtr"}); };
    const auto tables = [&] {
        // As the opening does: the dictionary emptied, read, the data table drawn, then the flat count.
        ctx.dictionnaire = {};
        Lire_BaseDonnees(ctx);
        Afficher_TriAPlat(ctx);
    };
    tables();
    const double apres = MegaOctetsResidents();
    const auto [lecture, donnees] = ChronometrerEnAlternance(essais, lireLesOctets, tables);
    // A box (a missing section) or a short table would mean the benchmark measures the wrong thing.
    if (programme.dialogues.boites > 0 || !TablesCompletes(ctx))
        return 1;
    const double affichage = Secondes([&] { renderWindow(ctx.hote.Fenetre(QStringLiteral("FrmData"))); });

    std::printf("%-50s %10s %10s\n", "999 interviews, 30 variables of 5 modalities", "median s", "ratio");
    std::printf("%-50s %10.4f %10s   (%.1f MB)\n", "plain read of the Rtr files", lecture, "1.00", octets / 1e6);
    std::printf("%-50s %10.4f %10.2f   (target <= 4 x plain read)\n", "data table + flat count (attributes read)",
                donnees, donnees / lecture);
    std::printf("%-50s %10.1f MB           (target < 100 MB)\n", "memory the tables hold (resident, after - before)",
                apres - avant);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-50s %10.1f MB\n", "peak resident memory of the whole process", usage.ru_maxrss / 1e3);
    std::printf("%-50s %10.4f\n", "showing the data window once (rendered)", affichage);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Labels are measured with the fonts of the program.
    QGuiApplication application(argc, argv);
    return ExecuterCommande(application.arguments(), Mesurer);
}
