/*
 * Turns each target's seeds and input routine into a libFuzzer program. At start-up,
 * LLVMFuzzerInitialize either writes the seeds and exits, when given -ecrire_graines=<folder>, or
 * sets up one offscreen Qt application with French settings and a silent message handler.
 * LLVMFuzzerTestOneInput then hands each input to EssayerEntree. The targets share one program
 * state through EtatVide, and a broken rule ends in Echec's abort.
 */
#include "support/cible.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pavelin::fuzz {

void Echec(const char* regle, const char* fichier, int ligne)
{
    std::fprintf(stderr, "Règle non tenue : %s (%s:%d)\n", regle, fichier, ligne);
    std::abort();
}

test::ContexteTest& EtatVide()
{
    // Built on the first call and never deleted, so the host windows it holds are designed once
    // for the whole run.
    static test::ContexteTest* const etat = new test::ContexteTest;  // lives as long as the program
    // Each call empties the context's records and the boxes shown, so a target calling it twice
    // within one input starts over.
    Contexte& ctx = etat->ctx;
    ctx.Entete = {};
    ctx.donneesWav = {};
    ctx.corpus = {};
    ctx.extraits = {};
    ctx.son = {};
    ctx.dictionnaire = {};
    ctx.Debord = 0;
    etat->dialogues.messages.clear();
    return *etat;
}

namespace {

// Writes the seeds into `dossier` and says how many.
int EcrireGraines(const QString& dossier)
{
    QDir().mkpath(dossier);
    const Graines graines = GrainesDeLaCible();
    for (const auto& [nom, octets] : graines) {
        QFile fichier(QDir(dossier).filePath(nom));
        // A short write counts as a failure too: the program then exits with 1.
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(octets) != octets.size()) {
            std::fprintf(stderr, "Impossible d'écrire %s\n", qPrintable(fichier.fileName()));
            return 1;
        }
    }
    std::printf("%zu graines dans %s\n", graines.size(), qPrintable(dossier));
    return 0;
}

}  // namespace

}  // namespace pavelin::fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    constexpr char OptionGraines[] = "-ecrire_graines=";
    for (int i = 1; i < *argc; ++i) {
        // Matched by prefix: the folder is whatever follows the '=', and the program exits before
        // any fuzzing.
        if (std::strncmp((*argv)[i], OptionGraines, sizeof OptionGraines - 1) == 0)
            std::exit(pavelin::fuzz::EcrireGraines(QString::fromLocal8Bit((*argv)[i] + sizeof OptionGraines - 1)));
    }
    // The readers run as in the program: a Qt application (offscreen), French settings, and no message
    // of Qt's filling the log at every input.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because QApplication keeps a reference to its argc, which must outlive it; it sees
    // only argv[0], so libFuzzer's options never reach Qt.
    static int argcQt = 1;
    static QApplication* application = new QApplication(argcQt, *argv);
    Q_UNUSED(application);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    pavelin::fuzz::EssayerEntree(QByteArrayView(donnees, static_cast<qsizetype>(taille)));
    return 0;
}
