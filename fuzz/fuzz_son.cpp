// Loading a sound and its first zoom block from arbitrary bytes named as a WAV file, in the listening
// window, as the import does it.

#include "host/fenetre_hote.h"
#include "host/garde.h"
#include "host/rendu.h"
#include "support/cible.h"
#include "support/corpus_test.h"
#include "support/fabrique_wav.h"
#include "transcriptions/chargement_son.h"
#include "transcriptions/vue_zoom.h"

#include <QFile>
#include <cmath>

namespace pavelin::fuzz {

namespace {

QByteArray Wav(std::int16_t canaux, std::int32_t frequence, std::int16_t bits, qsizetype octets, char valeur)
{
    test::FabriqueWav wav;
    wav.canaux = canaux;
    wav.frequence = frequence;
    wav.bits = bits;
    wav.echantillons = QByteArray(octets, valeur);
    return wav.Octets();
}

}  // namespace

Graines GrainesDeLaCible()
{
    return {
        {"mono_16.wav", Wav(1, 8000, 16, 16000 * 3, '\x10')},
        {"stereo_16.wav", Wav(2, 8000, 16, 32000 * 2 + 2, '\x20')},
        {"mono_8.wav", Wav(1, 11025, 8, 11025, '\x80')},
        {"vingt_quatre_bits.wav", Wav(2, 8000, 24, 48000, '\x7f')},
        {"entete_seul.wav", Wav(1, 8000, 16, 0, 0)},
    };
}

void EssayerEntree(QByteArrayView entree)
{
    test::ContexteTest& t = EtatVide();
    test::CorpusTemporaire corpus(t);
    const QString son = corpus.Chemin(QStringLiteral("son.wav"));
    VERIFIER(test::EcrireOctets(son, entree.toByteArray()));
    corpus.corpus().EntCours = corpus.AjouterEntretien(QStringLiteral("son.wav"));
    t.lecteur.duree = 0;

    Contexte& ctx = t.ctx;
    FenetreHote& ecoute = t.hote.Fenetre(QStringLiteral("FrmEcoute"));
    GarderEntree(ctx, QStringLiteral("FrmEcoute"), [&] {
        ecoute.Unload();
        ecoute.Controle(QStringLiteral("Media")).Url(son);
        Charger_Son(ctx);
        Afficher_Zoom(ctx);
    });

    // The sound is only read; what was computed stays within the picture and its tables.
    QFile relu(son);
    VERIFIER(relu.open(QIODevice::ReadOnly) && relu.readAll() == entree);
    const EtatSon& s = ctx.son;
    VERIFIER(s.LargeurOnde >= 0 && s.LargeurOnde <= 2 * ZoneDessin::CoteMax);
    VERIFIER(!(s.DureeSon > 0 && std::isfinite(s.DureeSon)) || s.NbMinutes >= 1);
    VERIFIER(ecoute.MousePointer() != FenetreHote::Sablier);
    VERIFIER(!renderWindow(ecoute).isNull());
}

}  // namespace pavelin::fuzz
