// Loading a sound and its first zoom block from arbitrary bytes named as a WAV file, in the listening
// window, as the import does it: the player gives the length that the import computes from the header, so
// that the overview's sample pass and the zoom read the input's bytes.

#include "host/fenetre_hote.h"
#include "host/garde.h"
#include "host/rendu.h"
#include "shared/nombres.h"
#include "support/cible.h"
#include "support/corpus_test.h"
#include "support/fabrique_wav.h"
#include "transcriptions/chargement_son.h"
#include "transcriptions/vue_zoom.h"
#include "wav/acces_wav.h"

#include <QFile>
#include <cmath>
#include <limits>

namespace pavelin::fuzz {

namespace {

// The length given to bytes whose header gives none: two zoom blocks, so that a block further in is cut too.
constexpr double DureeParDefaut = 150;

QByteArray Wav(std::int16_t canaux, std::int32_t frequence, std::int16_t bits, qsizetype octets, char valeur)
{
    test::FabriqueWav wav;
    wav.canaux = canaux;
    wav.frequence = frequence;
    wav.bits = bits;
    wav.echantillons = QByteArray(octets, valeur);
    return wav.Octets();
}

// The player's length of the sound: the header's data size over its byte rate, both unsigned as the import
// reads them, when that is a positive finite number; else the default.
double DureeDuLecteur(QByteArrayView entree)
{
    if (entree.size() < EnteteWav::Taille)
        return DureeParDefaut;
    const EnteteWav entete = EnteteDepuisOctets(entree.data());
    const double duree = static_cast<std::uint32_t>(entete.TailleData)
                         / static_cast<double>(static_cast<std::uint32_t>(entete.OctetsParSec));
    return std::isfinite(duree) && duree > 0 ? duree : DureeParDefaut;
}

}  // namespace

Graines GrainesDeLaCible()
{
    test::FabriqueWav deuxBlocs;  // 150 s announced, a few samples present: the rest reads as silence
    deuxBlocs.canaux = 1;
    deuxBlocs.frequence = 8000;
    deuxBlocs.Echantillons16({0, 12000, -12000, 32767, -32768, 5, -5, 300});
    deuxBlocs.tailleDataAnnoncee = 150 * 16000;
    test::FabriqueWav dataLointaine;  // the data chunk past the first 255 bytes
    dataLointaine.chunkAvantData = test::Chunk("LIST", QByteArray(300, 'l'));
    dataLointaine.echantillons = QByteArray(44100 * 4, '\x40');
    // The longest and the shortest lengths a header gives: 4,294,967,295 bytes at one a second, one byte at
    // 2,147,483,647 a second.
    QByteArray plusLong = Wav(1, 1, 8, 64, '\x90');
    plusLong.replace(40, 4, "\xff\xff\xff\xff");
    QByteArray plusCourt = Wav(1, std::numeric_limits<std::int32_t>::max(), 8, 64, '\x70');
    plusCourt.replace(40, 4, QByteArray("\x01\0\0\0", 4));
    QByteArray sansData = Wav(1, 8000, 16, 16000, '\x30');
    sansData.replace(36, 4, "dada");
    return {
        {"mono_16.wav", Wav(1, 8000, 16, 16000 * 3, '\x10')},
        {"stereo_16.wav", Wav(2, 8000, 16, 32000 * 2 + 2, '\x20')},
        {"mono_8.wav", Wav(1, 11025, 8, 11025, '\x80')},
        {"stereo_8.wav", Wav(2, 8000, 8, 16000 * 2, '\xc0')},
        {"vingt_quatre_bits.wav", Wav(2, 8000, 24, 48000, '\x7f')},
        {"entete_seul.wav", Wav(1, 8000, 16, 0, 0)},
        {"deux_blocs.wav", deuxBlocs.Octets()},
        {"data_lointaine.wav", dataLointaine.Octets()},
        {"plus_long.wav", plusLong},
        {"plus_court.wav", plusCourt},
        {"sans_data.wav", sansData},
    };
}

void EssayerEntree(QByteArrayView entree)
{
    test::ContexteTest& t = EtatVide();
    test::CorpusTemporaire corpus(t);
    const QString son = corpus.Chemin(QStringLiteral("son.wav"));
    VERIFIER(test::EcrireOctets(son, entree.toByteArray()));
    corpus.corpus().EntCours = corpus.AjouterEntretien(QStringLiteral("son.wav"));
    const double duree = DureeDuLecteur(entree);
    t.lecteur.duree = duree;
    // Whether the header reader takes the file: it refuses one shorter than a header, or a WAV file whose
    // chunks hold no format.
    bool lisible = false;
    {
        FichierWav fichier(son);
        lisible = Lire_EnteteWav_Verifie(t.ctx, fichier).has_value();
        VERIFIER(entree.size() >= EnteteWav::Taille || !lisible);
        t.dialogues.messages.clear();
    }

    Contexte& ctx = t.ctx;
    FenetreHote& ecoute = t.hote.Fenetre(QStringLiteral("FrmEcoute"));
    const bool charge = GarderEntree(ctx, QStringLiteral("FrmEcoute"), [&] {
        ecoute.Unload();
        ecoute.Controle(QStringLiteral("Media")).Url(son);
        Charger_Son(ctx);
        Afficher_Zoom(ctx);
    });

    // Whatever the bytes, the load and the zoom run to their end; the only box is the header reader's, once
    // for the overview and once for the zoom, on a file it refuses.
    VERIFIER(charge);
    VERIFIER(t.dialogues.messages.size() == (lisible ? 0u : 2u));
    // The sound is only read; beside it, at most its cached picture.
    QFile relu(son);
    VERIFIER(relu.open(QIODevice::ReadOnly) && relu.readAll() == entree);
    const QStringList fichiers = test::Contenu(corpus.Dossier());
    VERIFIER(fichiers == QStringList{"son.wav"} || fichiers == QStringList({"son.Bmp", "son.wav"}));

    // The player's length, cut into blocks of about a minute, the first one zoomed.
    const EtatSon& s = ctx.son;
    VERIFIER(s.DureeSon == duree);
    VERIFIER(s.NbMinutes >= 1 && s.NbMinutes == std::max<std::int64_t>(DivisionEntiere(duree, 60), 1));
    VERIFIER(s.ZoomDeb == 0 && s.ZoomFin == s.ZoomDuree && s.ZoomDuree == duree / s.NbMinutes);
    // What was computed stays within the picture and its tables.
    VERIFIER(s.LargeurOnde == EntierArrondi(ecoute.Controle(QStringLiteral("Pict_zoom")).ScaleWidth()));
    VERIFIER(s.LargeurOnde >= 0 && s.LargeurOnde <= EntierArrondi(ecoute.Width()));
    VERIFIER(ecoute.MousePointer() != FenetreHote::Sablier);
    VERIFIER(!renderWindow(ecoute).isNull());
}

}  // namespace pavelin::fuzz
