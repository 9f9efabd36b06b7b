// Listening window benchmark tool. Command:
//   measure <sound.wav> <runs>   times, in one process, reading the whole sound once against the overview's
//                                sample pass (one sample per column and channel), a whole sound loading
//                                (pass, waveform drawn, picture saved, rulers), a zoom block's pass and a
//                                whole zoom; prints the medians in seconds, their ratios to the reading and
//                                the reads each pass made; and one system call per column doing nothing,
//                                the least any pass that reads each column from the file can cost
#include "chrono.h"
#include "muets.h"

#include "host/modele_hote.h"
#include "transcriptions/chargement_son.h"
#include "transcriptions/echantillons_onde.h"
#include "transcriptions/trace_onde.h"
#include "transcriptions/vue_zoom.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace pavelin;
using bench::ChronometrerEnAlternance;

namespace {

// Read system calls and bytes read by this process so far (/proc/self/io).
struct Lectures {
    long long appels = 0;
    long long octets = 0;
};

Lectures LecturesFaites()
{
    QFile io(QStringLiteral("/proc/self/io"));
    Lectures l;
    if (!io.open(QIODevice::ReadOnly))
        return l;
    for (const QByteArray& ligne : io.readAll().split('\n')) {
        if (ligne.startsWith("syscr: "))
            l.appels = ligne.mid(7).toLongLong();
        else if (ligne.startsWith("rchar: "))
            l.octets = ligne.mid(7).toLongLong();
    }
    return l;
}

Lectures Compter(const std::function<void()>& travail)
{
    const Lectures avant = LecturesFaites();
    travail();
    const Lectures apres = LecturesFaites();
    return {apres.appels - avant.appels, apres.octets - avant.octets};
}

int Mesurer(const QString& son, int essais)
{
    ContexteMuet p;
    Contexte& ctx = p.ctx;
    ctx.corpus.Entretiens.Recreer(1);
    ctx.corpus.NbEntretiens = 1;
    ctx.corpus.EntCours = 1;
    ctx.corpus.Entretiens.Modifier(1).Fichier = QStringLiteral("absent.wav");  // no transcription, no listening file
    ctx.corpus.Entretiens.Modifier(1).Duree = 3600;
    FenetreHote& ecoute = ctx.hote.Fenetre(QStringLiteral("FrmEcoute"));
    ecoute.Controle(QStringLiteral("Media")).Url(son);
    const QString image = NomImageCache(son);
    ControleHote progression = ctx.hote.Fenetre(QStringLiteral("FrmPrincipal")).Controle(QStringLiteral("ProgressBar1"));
    const std::int32_t colonnes = static_cast<std::int32_t>(ecoute.Controle(QStringLiteral("Picture1")).Width());

    std::vector<char> tampon(4 << 20);
    const auto lireUneFois = [&] {
        const int f = ::open(QFile::encodeName(son).constData(), O_RDONLY);
        while (::read(f, tampon.data(), tampon.size()) > 0) {
        }
        ::close(f);
    };
    bool passeFaite = true;
    const auto passe = [&](double blocs) {
        LireEnteteOnde(ctx, son);
        ctx.son.HauteurOnde = 1140;
        DefinirMilieux(ctx.son, CanauxDessines(ctx.Entete));
        ctx.son.AmplitudeMax = AmplitudeMaximale(ctx.Entete.BitsParEch);
        progression.Max(2.0 * colonnes);
        Tableau<std::int16_t> points;
        Tableau<std::uint8_t> octets;
        points.Recreer(2 * colonnes);
        octets.Recreer(2 * colonnes);
        passeFaite = EchantillonnerOnde(ctx, son, BlocOnde{colonnes, blocs, 0}, points, octets, progression) && passeFaite;
    };
    const auto chargement = [&] {
        QFile::remove(image);
        ecoute.Unload();
        ecoute.Controle(QStringLiteral("Media")).Url(son);
        Charger_Son(ctx);
    };
    const auto vueEnsemble = [&] { passe(1); };
    chargement();  // the zoom blocks
    const float blocs = ctx.son.NbMinutes;
    const auto passeZoom = [&] { passe(blocs); };
    const auto zoom = [&] { Afficher_Zoom(ctx); };
    // What one system call per column costs on this machine before any reading: the floor of the passes.
    const auto appelsVides = [&] {
        for (std::int32_t c = 0; c < colonnes; ++c)
            ::getppid();
    };

    const std::vector<double> t = ChronometrerEnAlternance(essais, {lireUneFois, vueEnsemble, chargement, passeZoom, zoom, appelsVides});
    const Lectures lecturesPasse = Compter(vueEnsemble);
    const Lectures lecturesZoom = Compter(passeZoom);
    QFile::remove(image);
    if (!passeFaite || p.dialogues.echecs > 0)
        return 1;

    std::printf("%-44s %10s %10s\n", "one hour, stereo, 16-bit; 15,360 columns", "median s", "ratio");
    std::printf("%-44s %10.4f %10s\n", "reading the whole file once", t[0], "1.00");
    std::printf("%-44s %10.4f %10.3f   (target < 0.05; %lld reads, %lld bytes)\n", "overview: sample pass", t[1],
                t[1] / t[0], lecturesPasse.appels, lecturesPasse.octets);
    std::printf("%-44s %10.4f %10.3f   (pass, waveform drawn, picture saved, rulers)\n", "overview: whole load",
                t[2], t[2] / t[0]);
    std::printf("%-44s %10.4f %10.3f   (target < 0.10; %lld reads, %lld bytes)\n", "zoom block: sample pass", t[3],
                t[3] / t[0], lecturesZoom.appels, lecturesZoom.octets);
    std::printf("%-44s %10.4f %10.3f   (pass, waveform and ruler drawn, extracts)\n", "zoom block: whole zoom", t[4],
                t[4] / t[0]);
    std::printf("%-44s %10.4f %10.3f   (the passes' floor here)\n", "15,360 system calls doing nothing", t[5],
                t[5] / t[0]);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() == 4 && args[1] == "measure")
        return Mesurer(args[2], args[3].toInt());
    std::fprintf(stderr, "usage: bench_ecoute measure <sound.wav> <runs>\n");
    return 2;
}
