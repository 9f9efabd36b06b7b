// Corpus benchmark tool. Commands:
//   make <folder>             writes a corpus of 999 interviews, each with a sound and a transcription of
//                             200 extracts of 20 themes, two in three with a listening file (a missing one
//                             is the usual case: only the interviews listened to have one)
//   make-panel <folder>       the same with 30 extracts a transcription, and a cached waveform picture (as
//                             the listening window saves it) for one interview in three
//   measure <folder> <runs>   times, in one process, the summaries of every interview (transcriptions and
//                             listening shares) against merely reading the same files' bytes; prints the
//                             medians in seconds and their ratio
//   panel <folder> <runs>     times the drawing of the main window's panel as an opening draws it (theme
//                             legends, interview rows, extract bars) against reading the transcriptions'
//                             bytes alone, and against the summaries
#include "muets.h"

#include "corpus/barres_extraits.h"
#include "corpus/ecoute.h"
#include "corpus/legendes_themes.h"
#include "corpus/liste_entretiens.h"
#include "corpus/resumes_entretiens.h"
#include "host/images.h"

#include <QGuiApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

using namespace pavelin;

namespace {

constexpr int NbEntretiens = 999;
constexpr int NbThemes = 20;
constexpr double Duree = 1800;

// What a generated corpus holds.
struct Forme {
    int extraits;
    bool images;
};
constexpr Forme Resumes{200, false};
constexpr Forme Panneau{30, true};

QString Nom(int i, const char* extension) { return QStringLiteral("entretien%1.%2").arg(i, 3, 10, QChar(u'0')).arg(extension); }

bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QByteArray Retranscription(int i, int nbExtraits)
{
    // Times as the host writes them: decimal comma, no group separator.
    QLocale francais(QLocale::French, QLocale::France);
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    QByteArray t = francais.toString(Duree).toLatin1()
                   + QStringLiteral("\r\n<|OBS|\r\nEntretien mené à domicile.\r\n>|OBS|\r\n").toLatin1();
    t += "<|ATTR|\r\n1,1\r\n2,3\r\n3,99\r\n>|ATTR|\r\n";
    const double pas = Duree / nbExtraits;
    for (int k = 0; k < nbExtraits; ++k) {
        const double debut = k * pas + 0.5;
        t += "::" + francais.toString(debut).toLatin1() + "::" + QByteArray::number(100 + (i + k) % NbThemes) + "\r\n";
        t += QStringLiteral("Alors je suis arrivé dans le quartier en mille neuf cent soixante-dix, avec mes parents.\r\n"
                            "Et puis on a trouvé un logement près de l'usine, ce n'était pas très grand.\r\n")
                 .toLatin1();
        t += "::" + francais.toString(debut + pas / 2).toLatin1() + "::\r\n";
    }
    return t;
}

bool AvecEcoutes(int i) { return i % 3 != 0; }
bool AvecImage(int i) { return i % 3 == 1; }

// A waveform picture the size of the listening window's overview (1,024 x 76 pixels), black on white.
QImage Onde()
{
    QImage image(1024, 76, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int x = 0; x < image.width(); ++x) {
        const int a = 2 + static_cast<int>(34 * std::fabs(std::sin(x * 0.37)));
        p.drawLine(x, 38 - a, x, 38 + a);
    }
    return image;
}

int Fabriquer(const QString& dossier, Forme forme)
{
    const QImage onde = Onde();
    QDir().mkpath(dossier);
    for (int i = 1; i <= NbEntretiens; ++i) {
        QByteArray ecoutes(Duree / 10 + 10, '\0');
        for (qsizetype j = 0; j < ecoutes.size(); j += 3)
            ecoutes[j] = static_cast<char>(1 + j % 5);
        if (!Ecrire(dossier + u'/' + Nom(i, "wav"), QByteArray(44, '\0'))
            || !Ecrire(dossier + u'/' + Nom(i, "Rtr"), Retranscription(i, forme.extraits))
            || (AvecEcoutes(i) && !Ecrire(dossier + u'/' + Nom(i, "Lct"), ecoutes)))
            return 1;
        if (forme.images && AvecImage(i))
            SavePicture(onde, dossier + u'/' + Nom(i, "Bmp"));
    }
    return 0;
}

double Mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Secondes(const std::function<void()>& travail)
{
    QElapsedTimer chrono;
    chrono.start();
    travail();
    return chrono.nsecsElapsed() / 1e9;
}

// Median times of the two tasks, run in turn so that both see the same load of the machine; each is run
// once first, to warm the page cache and the code.
std::pair<double, double> ChronometrerEnAlternance(int essais, const std::function<void()>& a,
                                                   const std::function<void()>& b)
{
    a();
    b();
    std::vector<double> durees_a, durees_b;
    for (int r = 0; r < essais; ++r) {
        durees_a.push_back(Secondes(a));
        durees_b.push_back(Secondes(b));
    }
    return {Mediane(durees_a), Mediane(durees_b)};
}

// A program state whose corpus lists the interviews of the folder, numbers read the French way.
void OuvrirCorpus(Contexte& ctx, const QString& dossier)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ctx.corpus.RepProjet = dossier + u'/';
    ctx.corpus.Entretiens.Recreer(999);
    for (int i = 1; i <= NbEntretiens; ++i)
        ctx.corpus.Entretiens.Modifier(i).Fichier = Nom(i, "wav");
    ctx.corpus.NbEntretiens = NbEntretiens;
}

// The bytes of every file of those extensions, read whole.
qint64 LireLesOctets(const QString& dossier, std::initializer_list<const char*> extensions)
{
    qint64 octets = 0;
    for (int i = 1; i <= NbEntretiens; ++i) {
        for (const char* extension : extensions) {
            QFile f(dossier + u'/' + Nom(i, extension));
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
    if (programme.dialogues.echecs > 0 || ctx.corpus.Entretiens[NbEntretiens].NbExtraits != Resumes.extraits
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
                LoadPicture(dossier + u'/' + Nom(i, "Bmp"));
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
    if (programme.dialogues.echecs > 0 || barres != NbEntretiens * Panneau.extraits || chargees != (NbEntretiens + 2) / 3)
        return 1;

    const double lecture = Mediane(lectures), resume = Mediane(resumes), image = Mediane(images),
                 panneau = Mediane(panneaux);
    std::printf("%-44s %10s %10s\n", "999 interviews, 30 extracts, 20 themes", "median s", "ratio");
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
    if (args.size() == 3 && args[1] == "make")
        return Fabriquer(args[2], Resumes);
    if (args.size() == 3 && args[1] == "make-panel")
        return Fabriquer(args[2], Panneau);
    if (args.size() == 4 && args[1] == "measure")
        return Mesurer(args[2], args[3].toInt());
    if (args.size() == 4 && args[1] == "panel")
        return MesurerPanneau(args[2], args[3].toInt());
    std::fprintf(stderr, "usage: bench_corpus make|make-panel <folder> | measure|panel <folder> <runs>\n");
    return 2;
}
