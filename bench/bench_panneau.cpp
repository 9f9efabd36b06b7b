// Main window panel benchmark tool. Commands:
//   make <folder>             writes the benchmarks' corpus (corpus_genere.h) with 30 extracts a transcription,
//                             and a cached waveform picture, as the listening window saves it, for one
//                             interview in three
//   measure <folder> <runs>   times, in one process, the drawing of the main window's panel as an opening draws
//                             it (theme legends, interview rows, extract bars) against merely reading the
//                             transcription files' bytes; prints the medians in seconds and their ratios, with
//                             the summaries and the cached pictures alone for comparison
#include "chrono.h"
#include "corpus_genere.h"
#include "muets.h"

#include "corpus/barres_extraits.h"
#include "corpus/legendes_themes.h"
#include "corpus/liste_entretiens.h"
#include "corpus/resumes_entretiens.h"
#include "host/images.h"

#include <QGuiApplication>
#include <QLocale>
#include <cstdio>

using namespace pavelin;

namespace {

using namespace pavelin::bench;

constexpr int NbExtraitsPanneau = 30;

bool Fabriquer(const QString& dossier)
{
    return FabriquerCorpus(dossier, NbExtraitsPanneau) && FabriquerImages(dossier);
}

// The corpus as an opening leaves it before it draws: interviews switched on, themes of the transcriptions
// all shown, the row height of a corpus of hundreds of interviews.
void Ouvrir(Contexte& ctx, const QString& dossier)
{
    EtatCorpus& corpus = ctx.corpus;
    corpus.RepProjet = dossier + u'/';
    corpus.Entretiens.Recreer(NbEntretiens());
    for (int i = 1; i <= NbEntretiens(); ++i) {
        corpus.Entretiens.Modifier(i).Fichier = NomEntretien(i, "wav");
        corpus.Entretiens.Modifier(i).Actif = true;
    }
    corpus.NbEntretiens = NbEntretiens();
    corpus.EntCours = NbEntretiens();
    corpus.HauteurEnt = 335;
    corpus.NbThm = NbThemes;
    corpus.ThmActive.Recreer(NbThemes);
    for (int j = 1; j <= NbThemes; ++j) {
        corpus.ThmCode.Modifier(j) = QString::number(99 + j);
        corpus.ThmCouleur.Modifier(j) = QString::number(0x102030 * j % 0x1000000);
        corpus.ThmNom.Modifier(j) = QStringLiteral(" Thème %1").arg(j);
        corpus.ThmActive.Modifier(j) = 1;
    }
}

int Mesurer(const QString& dossier, int essais)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Every sound and transcription exists: a box would mean the benchmark measures the wrong thing.
    ContexteMuet programme;
    Contexte& ctx = programme.ctx;
    Ouvrir(ctx, dossier);
    FenetreHote& principal = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));

    // What the opening empties before it draws, as it does it; not timed.
    const auto vider = [&] {
        for (const char* nom : {"ShpThm", "Lblthm", "lblpiste", "lblfich", "ImgEnt", "ShpFich", "ImgOnOff", "ImgPlay"})
            principal.Controles(QLatin1String(nom)).DechargerSaufModele();
    };
    const auto dessiner = [&] {
        Afficher_Thematiques(ctx);
        Afficher_Entretiens(ctx, 1, NbEntretiens());
        Afficher_XtrEntretiens(ctx, 1, NbEntretiens());
    };
    qint64 octets = 0;
    const auto lire = [&] { octets = LireLesOctets(dossier, {"Rtr"}); };
    const auto resumer = [&] { Lire_Retranscriptions(ctx, 1, NbEntretiens()); };
    const auto chargerImages = [&] {
        for (int i = 1; i <= NbEntretiens(); ++i) {
            if (AvecImage(i))
                LoadPicture(dossier + u'/' + NomEntretien(i, "Bmp"));
        }
    };
    std::vector<double> lectures, resumes, images, panneaux;
    for (int r = -1; r < essais; ++r) {  // a first round warms the page cache and the code
        vider();
        const double panneau = Secondes(dessiner);
        const double lecture = Secondes(lire);
        const double resume = Secondes(resumer);
        const double image = Secondes(chargerImages);
        if (r >= 0) {
            panneaux.push_back(panneau);
            lectures.push_back(lecture);
            resumes.push_back(resume);
            images.push_back(image);
        }
    }
    const int barres = principal.Controles(QStringLiteral("ShpThm")).Count() - 1;
    int chargees = 0;
    for (int i = 1; i <= NbEntretiens(); ++i)
        chargees += principal.Controle(QStringLiteral("ImgEnt"), i).Tag().isEmpty() ? 0 : 1;
    if (programme.dialogues.boites > 0 || barres != NbEntretiens() * NbExtraitsPanneau
        || chargees != (NbEntretiens() + 2) / 3)
        return 1;

    const double lecture = Mediane(lectures), resume = Mediane(resumes), image = Mediane(images),
                 panneau = Mediane(panneaux);
    const QByteArray titre = QByteArray::number(NbEntretiens()) + " interviews, 30 extracts, 20 themes";
    std::printf("%-44s %10s %10s\n", titre.constData(), "median s", "ratio");
    std::printf("%-44s %10.4f %10s   (%.1f MB)\n", "plain read of the Rtr files", lecture, "1.00", octets / 1e6);
    std::printf("%-44s %10.4f %10.2f\n", "summaries of the transcriptions", resume, resume / lecture);
    std::printf("%-44s %10.4f %10.2f\n", "the cached pictures alone (LoadPicture)", image, image / lecture);
    std::printf("%-44s %10.4f %10.2f   (target <= 4 x plain read; %d bars, %d pictures)\n",
                "panel: legends, rows, extract bars", panneau, panneau / lecture, barres, chargees);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return ExecuterCommande(application.arguments(), Mesurer, Fabriquer);
}
