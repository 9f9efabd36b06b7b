// Corpus benchmark tool. Commands:
//   make <folder>             writes the benchmarks' corpus (corpus_genere.h): 999 interviews, each with a
//                             sound and a transcription of 200 extracts, two in three with a listening file,
//                             one in three with a cached waveform picture
//   measure <folder> <runs>   times, in one process, the summaries of every interview (transcriptions and
//                             listening shares) against merely reading the same files' bytes; prints the
//                             medians in seconds and their ratio
//   panel <folder> <runs>     times the drawing of the main window's panel as an opening draws it (theme
//                             legends, interview rows, extract bars) against reading the transcriptions'
//                             bytes alone, and against the summaries
#include "chrono.h"
#include "corpus_genere.h"
#include "muets.h"

#include "corpus/barres_extraits.h"
#include "corpus/ecoute.h"
#include "corpus/legendes_themes.h"
#include "corpus/liste_entretiens.h"
#include "corpus/resumes_entretiens.h"
#include "host/images.h"
#include "host/modele_hote.h"

#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <initializer_list>
#include <vector>

using namespace pavelin;

namespace {

using namespace pavelin::bench;

// A program state whose corpus lists the interviews of the folder, numbers read the French way.
void OuvrirCorpus(Contexte& ctx, const QString& dossier)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ctx.corpus.RepProjet = dossier + u'/';
    ctx.corpus.Entretiens.Recreer(999);
    for (int i = 1; i <= NbEntretiens; ++i)
        ctx.corpus.Entretiens.Modifier(i).Fichier = NomEntretien(i, "wav");
    ctx.corpus.NbEntretiens = NbEntretiens;
}

// The bytes of every file of those extensions, read whole.
qint64 LireLesOctets(const QString& dossier, std::initializer_list<const char*> extensions)
{
    qint64 octets = 0;
    for (int i = 1; i <= NbEntretiens; ++i) {
        for (const char* extension : extensions) {
            QFile f(dossier + u'/' + NomEntretien(i, extension));
            if (f.open(QIODevice::ReadOnly))
                octets += f.readAll().size();
        }
    }
    return octets;
}

int Mesurer(const QString& dossier, int essais)
{
    // Every sound and transcription exists: a box would mean the benchmark measures the wrong thing.
    ContexteMuet programme;
    Contexte& ctx = programme.ctx;
    OuvrirCorpus(ctx, dossier);

    qint64 octets = 0;
    const auto lireLesOctets = [&] { octets = LireLesOctets(dossier, {"Rtr", "Lct"}); };
    const auto resumer = [&] {
        Lire_Retranscriptions(ctx, 1, NbEntretiens);
        // As the interview list goes through its rows: one folder index for the pass.
        IndexDossiers dossiers;
        for (std::int16_t i = 1; i <= NbEntretiens; ++i)
            Calculer_PrcLect(ctx, i, &dossiers);
    };
    const auto [lecture, resumes] = ChronometrerEnAlternance(essais, lireLesOctets, resumer);
    if (programme.dialogues.echecs > 0 || ctx.corpus.Entretiens[NbEntretiens].NbExtraits != NbExtraits
        || ctx.corpus.Entretiens[1].PrcLect == 0 || ctx.corpus.Entretiens[3].PrcLect != 0)
        return 1;

    std::printf("%-44s %10s %10s\n", "999 interviews, 200 extracts, 1/3 no Lct", "median s", "ratio");
    std::printf("%-44s %10.4f %10s   (%.1f MB)\n", "plain read of the Rtr and Lct files", lecture, "1.00", octets / 1e6);
    std::printf("%-44s %10.4f %10.2f   (target <= 3 x plain read)\n", "summaries: transcriptions + listening shares",
                resumes, resumes / lecture);
    return 0;
}

// The themes of the generated transcriptions, all shown.
void DefinirThemes(EtatCorpus& corpus)
{
    corpus.NbThm = NbThemes;
    corpus.ThmActive.Recreer(NbThemes);
    for (int j = 1; j <= NbThemes; ++j) {
        corpus.ThmCode.Modifier(j) = QString::number(99 + j);
        corpus.ThmCouleur.Modifier(j) = QString::number(0x102030 * j % 0x1000000);
        corpus.ThmNom.Modifier(j) = QStringLiteral(" Thème %1").arg(j);
        corpus.ThmActive.Modifier(j) = 1;
    }
}

int MesurerPanneau(const QString& dossier, int essais)
{
    ContexteMuet programme;
    Contexte& ctx = programme.ctx;
    OuvrirCorpus(ctx, dossier);
    DefinirThemes(ctx.corpus);
    // The row height an opening gives 999 interviews, all switched on.
    ctx.corpus.HauteurEnt = 335;
    for (int i = 1; i <= NbEntretiens; ++i)
        ctx.corpus.Entretiens.Modifier(i).Actif = true;
    ctx.corpus.EntCours = NbEntretiens;

    FenetreHote& principal = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal"));
    // What the opening empties before it draws, as it does it.
    const auto vider = [&] {
        for (const char* nom : {"ShpThm", "Lblthm", "lblpiste", "lblfich", "ImgEnt", "ShpFich", "ImgOnOff", "ImgPlay"})
            principal.Controles(QLatin1String(nom)).DechargerSaufModele();
    };
    const auto dessiner = [&] {
        Afficher_Thematiques(ctx);
        Afficher_Entretiens(ctx, 1, NbEntretiens);
        Afficher_XtrEntretiens(ctx, 1, NbEntretiens);
    };
    const auto resumer = [&] { Lire_Retranscriptions(ctx, 1, NbEntretiens); };
    // The part of the panel that the pictures take.
    const auto chargerImages = [&] {
        for (int i = 1; i <= NbEntretiens; ++i) {
            if (AvecImage(i))
                LoadPicture(dossier + u'/' + NomEntretien(i, "Bmp"));
        }
    };
    qint64 octets = 0;
    std::vector<double> lectures, resumes, images, panneaux;
    for (int r = -1; r < essais; ++r) {  // a first round to warm the page cache and the code
        vider();
        const double panneau = Secondes(dessiner);
        const double lecture = Secondes([&] { octets = LireLesOctets(dossier, {"Rtr"}); });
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
    for (int i = 1; i <= NbEntretiens; ++i)
        chargees += principal.Controle(QStringLiteral("ImgEnt"), i).Tag().isEmpty() ? 0 : 1;
    if (programme.dialogues.echecs > 0 || barres != NbEntretiens * NbExtraits || chargees != (NbEntretiens + 2) / 3)
        return 1;

    const double lecture = Mediane(lectures), resume = Mediane(resumes), image = Mediane(images),
                 panneau = Mediane(panneaux);
    std::printf("%-44s %10s %10s\n", "999 interviews, 200 extracts, 20 themes", "median s", "ratio");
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
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 4 && args[1] == "panel")
        return MesurerPanneau(args[2], args[3].toInt());
    return ExecuterCommande(args, Mesurer);
}
