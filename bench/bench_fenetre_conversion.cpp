// The conversion's progress display on the real window (offscreen) against no display at all: converts
// <in.wav> alternately through the engine alone and through the window, [runs] times each, and prints
// the median times and their ratio.
#include "converter/frm_convers.h"
#include "muets.h"
#include "platform/lecteur_qt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace pavelin;

namespace {

// Takes its vector by value, so sorting leaves the caller's untouched; an even count averages the
// two middle times, e.g. 3, 1, 4, 2 sorts to 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double Mediane(std::vector<double> temps)
{
    std::sort(temps.begin(), temps.end());
    const size_t n = temps.size();
    return n % 2 ? temps[n / 2] : (temps[n / 2 - 1] + temps[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless one is set, so the real window is built without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_fenetre_conversion <in.wav> [runs]\n");
        return 2;
    }
    const QString entree = QString::fromLocal8Bit(argv[1]);
    // Five runs by default; a count that atoi reads as zero or less becomes one.
    const int essais = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    ContexteMuet programme;
    Contexte& ctx = programme.ctx;
    LecteurQt lecteur;
    FrmConvers fenetre(ctx, lecteur);
    fenetre.show();
    // The window is shown and its pending events handled here, so showing it stays outside every
    // timing.
    QApplication::processEvents();
    AffichageMuet muet;

    const auto chronometrer = [&](AffichageConversion& affichage) {
        // Each conversion starts from a default header, so no run inherits the one the previous
        // conversion left.
        ctx.Entete = EnteteWav{};
        QElapsedTimer chrono;
        chrono.start();
        Convertir_Wav8b(ctx, entree, affichage);
        const double secondes = chrono.nsecsElapsed() / 1e9;
        // The failure count is checked after each conversion; once it is above zero, the program
        // ends with code 1 and prints no times.
        if (programme.dialogues.echecs != 0) {
            std::fprintf(stderr, "la conversion a échoué\n");
            std::exit(1);
        }
        return secondes;
    };
    std::vector<double> moteur, avecFenetre;
    // Engine and window runs alternate within each round, so both see the same load of the
    // machine.
    for (int i = 0; i < essais; ++i) {
        moteur.push_back(chronometrer(muet));
        avecFenetre.push_back(chronometrer(fenetre));
    }
    const double m = Mediane(moteur);
    const double f = Mediane(avecFenetre);
    std::printf("%-28s %10s %10s\n", qPrintable(QFileInfo(entree).fileName()), "median s", "ratio");
    std::printf("%-28s %10.3f %10s\n", "engine, no display", m, "1.00");
    std::printf("%-28s %10.3f %10.2f   (target <= 1.05 x engine)\n", "engine, window display", f, f / m);
    return 0;
}
