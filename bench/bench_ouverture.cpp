// Corpus opening benchmark tool. Commands:
//   make <folder>             writes the benchmarks' corpus (corpus_genere.h) with its cached pictures
//   measure <folder> <runs>   times, in one process, the opening of that corpus end to end, every window
//                             drawn and then made into pixels as it would be shown, against merely reading
//                             the bytes of every file of its folder; prints the medians in seconds and their
//                             ratio
#include "chrono.h"
#include "corpus_genere.h"
#include "muets.h"

#include "corpus/ouverture_corpus.h"
#include "host/modele_hote.h"
#include "host/rendu.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

using namespace pavelin;
using namespace pavelin::bench;

namespace {

const char* const Fenetres[] = {"FrmPrincipal", "FrmCadreThms", "FrmListeThm", "FrmData", "FrmTAP"};

int Mesurer(const QString& dossier, int essais)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QTemporaryDir parametres;  // the recent list goes there, not into the user's
    qputenv("PAVELIN_CONFIG_DIR", parametres.path().toLocal8Bit());

    qint64 octets = 0;
    const auto lireLesFichiers = [&] {
        octets = 0;
        QDirIterator fichiers(dossier, QDir::Files);
        while (fichiers.hasNext()) {
            QFile f(fichiers.next());
            if (f.open(QIODevice::ReadOnly))
                octets += f.readAll().size();
        }
    };

    // Each opening is the first of a fresh program, as when a corpus is opened after start; the program is
    // made and let go outside the timing. Both tasks run in turn, after one run of each that warms the page
    // cache and the code.
    std::unique_ptr<ContexteMuet> programme;
    std::vector<double> lectures, ouvertures, totaux;
    double premiere = 0;   // the first opening of this process: its code and memory are still cold
    for (int r = 0; r <= essais; ++r) {
        const double lu = Secondes(lireLesFichiers);
        programme = std::make_unique<ContexteMuet>();
        Contexte& ctx = programme->ctx;
        ctx.corpus.NomCorpus = dossier + u'/' + NomCorpus();
        ctx.corpus.OuvrirSansDialogue = true;
        double ouvert = 0;
        const double total = Secondes([&] {
            ouvert = Secondes([&] { Ouvrir_Corpus(ctx); });
            for (const char* fenetre : Fenetres)
                renderWindow(ctx.hote.Fenetre(QLatin1String(fenetre)));
        });
        if (r == 0) {
            premiere = total;
            continue;
        }
        lectures.push_back(lu);
        ouvertures.push_back(ouvert);
        totaux.push_back(total);
    }
    const double lecture = Mediane(lectures), total = Mediane(totaux);
    // A box, or an interview left out, would mean the benchmark measures the wrong thing.
    const EtatCorpus& corpus = programme->ctx.corpus;
    if (programme->dialogues.echecs > 0 || corpus.NbEntretiens != NbEntretiens() || corpus.EntCours != NbEntretiens()
        || corpus.NbThm != NbThemes + 1)
        return 1;

    const QByteArray titre =
        "opening " + QByteArray::number(NbEntretiens()) + " interviews, 20 themes, 30 attributes";
    std::printf("%-50s %10s %10s\n", titre.constData(), "median s", "ratio");
    std::printf("%-50s %10.4f %10s   (%.1f MB)\n", "plain read of every file of the corpus folder", lecture, "1.00",
                octets / 1e6);
    std::printf("%-50s %10.4f %10.2f\n", "opening: reading and drawing into the windows", Mediane(ouvertures),
                Mediane(ouvertures) / lecture);
    // The most interviews a corpus holds must open on a laptop; the usual corpus, at once.
    const bool plein = NbEntretiens() == MaxEntretiens;
    std::printf("%-50s %10.4f %10.2f   (target %s x plain read)\n", "opening end to end, every window made into pixels",
                total, total / lecture, plein ? "<= 2" : "< 1 s and <= 4");
    std::printf("%-50s %10.4f %10.2f   (ratio to the end-to-end median; target <= %s x)\n",
                "first opening in a fresh process, end to end", premiere, premiere / total, plein ? "2" : "1.5");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-50s %10.1f MB           (target <= %s MB)\n", "peak resident memory of the whole process",
                usage.ru_maxrss / 1e3, plein ? "1,500" : "100");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return ExecuterCommande(application.arguments(), Mesurer,
                            [](const QString& dossier) { return FabriquerCorpus(dossier) && FabriquerImages(dossier); });
}
