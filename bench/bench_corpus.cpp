// Corpus summaries benchmark tool. Commands:
//   make <folder>             writes a corpus of 999 interviews, each with a sound and a transcription of
//                             200 extracts, two in three with a listening file (a missing one is the
//                             usual case: only the interviews listened to have one)
//   measure <folder> <runs>   times, in one process, the summaries of every interview (transcriptions and
//                             listening shares) against merely reading the same files' bytes; prints the
//                             medians in seconds and their ratio
#include "muets.h"

#include "corpus/ecoute.h"
#include "corpus/resumes_entretiens.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace pavelin;

namespace {

constexpr int NbEntretiens = 999;
constexpr int NbExtraits = 200;
constexpr double Duree = 1800;

QString Nom(int i, const char* extension) { return QStringLiteral("entretien%1.%2").arg(i, 3, 10, QChar(u'0')).arg(extension); }

bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QByteArray Retranscription(int i)
{
    // Times as the host writes them: decimal comma, no group separator.
    QLocale francais(QLocale::French, QLocale::France);
    francais.setNumberOptions(QLocale::OmitGroupSeparator);
    QByteArray t = francais.toString(Duree).toLatin1()
                   + QStringLiteral("\r\n<|OBS|\r\nEntretien mené à domicile.\r\n>|OBS|\r\n").toLatin1();
    t += "<|ATTR|\r\n1,1\r\n2,3\r\n3,99\r\n>|ATTR|\r\n";
    const double pas = Duree / NbExtraits;
    for (int k = 0; k < NbExtraits; ++k) {
        const double debut = k * pas + 0.5;
        t += "::" + francais.toString(debut).toLatin1() + "::" + QByteArray::number(100 + (i + k) % 20) + "\r\n";
        t += QStringLiteral("Alors je suis arrivé dans le quartier en mille neuf cent soixante-dix, avec mes parents.\r\n"
                            "Et puis on a trouvé un logement près de l'usine, ce n'était pas très grand.\r\n")
                 .toLatin1();
        t += "::" + francais.toString(debut + pas / 2).toLatin1() + "::\r\n";
    }
    return t;
}

bool AvecEcoutes(int i) { return i % 3 != 0; }

int Fabriquer(const QString& dossier)
{
    QDir().mkpath(dossier);
    for (int i = 1; i <= NbEntretiens; ++i) {
        QByteArray ecoutes(Duree / 10 + 10, '\0');
        for (qsizetype j = 0; j < ecoutes.size(); j += 3)
            ecoutes[j] = static_cast<char>(1 + j % 5);
        if (!Ecrire(dossier + u'/' + Nom(i, "wav"), QByteArray(44, '\0'))
            || !Ecrire(dossier + u'/' + Nom(i, "Rtr"), Retranscription(i))
            || (AvecEcoutes(i) && !Ecrire(dossier + u'/' + Nom(i, "Lct"), ecoutes)))
            return 1;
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

int Mesurer(const QString& dossier, int essais)
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Every sound and transcription exists: a box would mean the benchmark measures the wrong thing.
    ContexteMuet programme;
    Contexte& ctx = programme.ctx;
    ctx.corpus.RepProjet = dossier + u'/';
    ctx.corpus.Entretiens.Recreer(999);
    for (int i = 1; i <= NbEntretiens; ++i)
        ctx.corpus.Entretiens.Modifier(i).Fichier = Nom(i, "wav");
    ctx.corpus.NbEntretiens = NbEntretiens;

    qint64 octets = 0;
    const auto lireLesOctets = [&] {
        octets = 0;
        for (int i = 1; i <= NbEntretiens; ++i) {
            for (const char* extension : {"Rtr", "Lct"}) {
                QFile f(dossier + u'/' + Nom(i, extension));
                if (f.open(QIODevice::ReadOnly))
                    octets += f.readAll().size();
            }
        }
    };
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 3 && args[1] == "make")
        return Fabriquer(args[2]);
    if (args.size() == 4 && args[1] == "measure")
        return Mesurer(args[2], args[3].toInt());
    std::fprintf(stderr, "usage: bench_corpus make <folder> | measure <folder> <runs>\n");
    return 2;
}
