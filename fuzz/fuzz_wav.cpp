// WAV header reader, data locator and conversion on arbitrary bytes.

#include "converter/mod_conversion.h"
#include "support/cible.h"
#include "support/contexte_test.h"
#include "support/fabrique_wav.h"
#include "support/fichiers_test.h"
#include "wav/acces_wav.h"
#include "wav/chunks_wav.h"
#include "wav/donnees_wav.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace pavelin::fuzz {

namespace {

using test::FabriqueWav;

// The progress display, checked as the conversion drives it: a maximum above 0, values that never go
// back nor past it, a share in percent, shown in the caption too.
class AffichageVerifie : public AffichageConversion {
public:
    void DefinirProgressionMax(int max) override
    {
        VERIFIER(max > 0);
        m_max = max;
    }
    void DefinirProgressionValeur(int valeur) override
    {
        VERIFIER(valeur >= m_valeur && valeur <= m_max);
        m_valeur = valeur;
    }
    void DefinirPart(const QString& part) override
    {
        VERIFIER(part.endsWith(u'%') && part.size() <= 7);  // "100,0%" at most
        m_part = part;
    }
    void DefinirTitre(const QString& titre) override
    {
        VERIFIER(titre.startsWith(QStringLiteral("Conversion... ")));
        m_titre = titre;
    }
    QString Titre() const override { return m_titre; }
    void Repeindre() override { VERIFIER(m_titre == QStringLiteral("Conversion... ") + m_part); }
    void DefinirProgressionVisible(bool) override {}
    void DefinirReste(const QString&) override {}
    bool AjoutAuCorpusCoche() const override { return false; }
    void Fermer() override {}

private:
    int m_max = 0;
    int m_valeur = 0;
    QString m_part;
    QString m_titre;
};

// The first "data" wholly inside the first 255 bytes, its size within the file: where the locator looks
// when no walk of the chunks finds the data chunk.
struct DonneesRecherchees {
    qsizetype tag = -1;
    bool trouvees = false;
    quint32 taille = 0;
};

bool EstWave(QByteArrayView entree)
{
    return entree.size() >= 12 && (entree.first(4) == "RIFF" || entree.first(4) == "RF64" || entree.first(4) == "RIFX") &&
           entree.sliced(8, 4) == "WAVE";
}

// A RIFX "WAVE" file: its sizes, fields and samples are big-endian.
bool EstRifx(QByteArrayView entree) { return EstWave(entree) && entree.first(4) == "RIFX"; }

DonneesRecherchees Recherche(QByteArrayView entree)
{
    DonneesRecherchees d;
    d.tag = entree.first(std::min<qsizetype>(entree.size(), 255)).indexOf(QByteArrayView("data"));
    d.trouvees = d.tag >= 0 && d.tag + 8 <= entree.size();
    if (d.trouvees)
        d.taille = Entier32(entree.data() + d.tag + 4, EstRifx(entree));
    return d;
}

// The header reader and the data locator: a file that is no WAV file reads as its first 44 bytes and is
// searched; a WAV file's record holds its own first 12 bytes and what its chunks give, the locator's data
// chunk among them, which stands where the file holds a "data" tag and its size; where the locator finds
// none, the search found none either and the locator ends where it does.
struct Lecture {
    std::optional<EnteteWav> entete;
    DonneesWav donnees;
};

Lecture VerifierLecteurs(const QString& chemin, QByteArrayView entree)
{
    test::ContexteTest& t = EtatVide();
    FichierWav wav(chemin);
    const std::optional<EnteteWav> entete = Lire_EnteteWav_Verifie(t.ctx, wav);
    const bool wave = EstWave(entree);
    if (entree.size() < EnteteWav::Taille || !wave)
        VERIFIER(entete.has_value() == (entree.size() >= EnteteWav::Taille));
    VERIFIER(t.dialogues.messages.size() == (entete ? 0u : 1u));

    QFile fichier(chemin);
    VERIFIER(fichier.open(QIODevice::ReadOnly));
    DonneesWav donnees;
    const bool trouvees = Localiser_Donnees(fichier, donnees);
    const DonneesRecherchees recherche = Recherche(entree);
    VERIFIER(donnees.Tampon == entree.first(std::min<qsizetype>(entree.size(), 255)));
    if (!wave) {
        VERIFIER(!entete || OctetsEntete(*entete) == entree.first(EnteteWav::Taille));
        VERIFIER(donnees.PosData == recherche.tag + 5);
        VERIFIER(trouvees == recherche.trouvees);
        VERIFIER(donnees.TailleDonnees == recherche.taille);
        return {entete, donnees};
    }
    const bool rifx = EstRifx(entree);
    VERIFIER(trouvees || !recherche.trouvees);
    VERIFIER(donnees.GrosBoutiste == rifx);
    if (trouvees) {
        const qsizetype tag = donnees.PosData - 5;
        VERIFIER(tag >= 0 && tag + 8 <= entree.size() && entree.sliced(tag, 4) == "data");
        const quint32 taille = Entier32(entree.data() + tag + 4, rifx);
        VERIFIER(donnees.TailleDonnees == taille || (entree.first(4) == "RF64" && taille == 0xFFFFFFFF));
    } else {
        VERIFIER(donnees.PosData == recherche.tag + 5 && donnees.TailleDonnees == 0);
    }
    if (entete) {
        const QByteArray octets = OctetsEntete(*entete);
        VERIFIER(octets.first(4) == entree.first(4) && octets.sliced(8, 4) == entree.sliced(8, 4));
        VERIFIER(static_cast<quint32>(entete->TailleRiff) == Entier32(entree.data() + 4, rifx));
        VERIFIER(QByteArrayView(entete->Fmt.data(), 4) == "fmt " && entete->TailleFmt != 0);
        const quint32 tailleData = trouvees ? static_cast<quint32>(std::min<std::uint64_t>(donnees.TailleDonnees, 0xFFFFFFFF)) : 0;
        VERIFIER(QByteArrayView(entete->Data.data(), 4) == (trouvees ? QByteArrayView("data") : QByteArrayView("\0\0\0\0", 4)));
        VERIFIER(static_cast<quint32>(entete->TailleData) == tailleData);
    }
    return {entete, donnees};
}

// The output byte of frame i, from the input's samples: (s + 32768) / 256 for mono, the mean of both
// channels so shifted, rounded half to even, / 256 for stereo. Bytes from `fin` on (past the data or the
// input) count as 0; a RIFX input's samples are big-endian.
std::uint8_t OctetAttendu(QByteArrayView entree, qsizetype debut, qsizetype fin, int k)
{
    const auto echantillon = [&](qsizetype p) {
        char octets[2] = {p < fin ? entree[p] : '\0', p + 1 < fin ? entree[p + 1] : '\0'};
        return (EstRifx(entree) ? qFromBigEndian<qint16>(octets) : qFromLittleEndian<qint16>(octets)) + 32768;
    };
    if (k == 2)
        return static_cast<std::uint8_t>(echantillon(debut) / 256);
    const int somme = echantillon(debut) + echantillon(debut + 2);
    int moyenne = somme / 2;
    if (somme % 2 != 0 && moyenne % 2 != 0)
        ++moyenne;
    return static_cast<std::uint8_t>(moyenne / 256);
}

// The output of an input whose record and data the readers gave: the canonical header of its N frames,
// each frame's byte from the input's samples where the locator found them.
void VerifierSortie(const QString& chemin, QByteArrayView entree, const EnteteWav& source, const DonneesWav& donnees)
{
    const QByteArray sortie = test::LireOctets(chemin);
    VERIFIER(sortie.size() >= EnteteWav::Taille);
    const EnteteWav e = EnteteDepuisOctets(sortie.constData());
    const qsizetype N = sortie.size() - EnteteWav::Taille;
    VERIFIER(sortie.first(4) == "RIFF" && sortie.mid(8, 8) == "WAVEfmt " && sortie.mid(36, 4) == "data");
    VERIFIER(e.TailleRiff == N + 36 && e.TailleData == N && e.TailleFmt == 16);
    VERIFIER(e.FormatAudio == 1 && e.NbCanaux == 1 && e.BitsParEch == 8 && e.AlignBloc == 1);
    VERIFIER(e.Frequence == source.Frequence);

    VERIFIER(source.BitsParEch == 16 && (source.NbCanaux == 1 || source.NbCanaux == 2));
    const int k = 2 * source.NbCanaux;
    const qsizetype debut = DebutEchantillons(donnees);
    const qsizetype octets = std::min<std::uint64_t>(donnees.TailleDonnees, std::max<qsizetype>(0, entree.size() - debut));
    const qsizetype presentes = (octets + k - 1) / k;
    const auto annoncees = static_cast<qsizetype>(std::nearbyint(static_cast<double>(donnees.TailleDonnees) / k));
    VERIFIER(N == std::min(presentes, annoncees));
    for (qsizetype i = 0; i < N; ++i)
        VERIFIER(static_cast<std::uint8_t>(sortie[EnteteWav::Taille + i]) ==
                 OctetAttendu(entree, debut + i * k, debut + octets, k));

    // The output reads back as the canonical file it claims to be.
    test::ContexteTest& t = EtatVide();
    FichierWav relu(chemin);
    VERIFIER(Lire_EnteteWav_Verifie(t.ctx, relu) == e);
    QFile fichier(chemin);
    VERIFIER(fichier.open(QIODevice::ReadOnly));
    DonneesWav relues;
    VERIFIER(Localiser_Donnees(fichier, relues) && relues.PosData == 41 && relues.TailleDonnees == quint64(N));
}

void VerifierConversion(const QTemporaryDir& dossier, QByteArrayView entree, const Lecture& lecture)
{
    test::ContexteTest& t = EtatVide();
    AffichageVerifie affichage;
    Convertir_Wav8b(t.ctx, dossier.filePath("son.wav"), affichage);
    // One box, the completion's or the failure's; an output in full or none, and no temporary file left.
    VERIFIER(t.dialogues.messages.size() == 1);
    const QStringList fichiers = test::Contenu(dossier.path());
    if (fichiers.size() == 1) {
        VERIFIER(fichiers.front() == "son.wav");
        return;
    }
    VERIFIER(fichiers.size() == 2 && fichiers.contains("son_8b.Wav"));
    VERIFIER(lecture.entete.has_value());
    VerifierSortie(dossier.filePath("son_8b.Wav"), entree, *lecture.entete, lecture.donnees);
}

// A 16-bit stereo file of those samples, to be changed field by field.
FabriqueWav Wav(const std::vector<std::int16_t>& echantillons)
{
    FabriqueWav wav;
    wav.Echantillons16(echantillons);
    return wav;
}

}  // namespace

Graines GrainesDeLaCible()
{
    const std::vector<std::int16_t> echantillons{0, 1, -1, 32767, -32768, 255, 256, -257, 12345, -12345};
    FabriqueWav mono = Wav(echantillons);
    mono.canaux = 1;
    FabriqueWav huitBits = Wav(echantillons);
    huitBits.bits = 8;
    FabriqueWav extensible = Wav(echantillons);
    extensible.format = 0xFFFE;
    extensible.tailleFmt = 40;
    FabriqueWav fmt18 = Wav(echantillons);
    fmt18.tailleFmt = 18;
    FabriqueWav avecChunk = Wav(echantillons);
    avecChunk.chunkAvantData = QByteArray("LIST\x04\0\0\0abcd", 12);
    FabriqueWav dataLointaine = Wav(echantillons);
    dataLointaine.chunkAvantData = "junk" + QByteArray(4, '\0') + QByteArray(230, 'j');
    FabriqueWav gonfle = Wav(echantillons);
    gonfle.tailleDataAnnoncee = 4000000;
    FabriqueWav impair = Wav(echantillons);
    impair.tailleDataAnnoncee = 7;
    Graines graines = {
        {"stereo.wav", Wav(echantillons).Octets()},
        {"mono.wav", mono.Octets()},
        {"huit_bits.wav", huitBits.Octets()},
        {"extensible.wav", extensible.Octets()},
        {"fmt18.wav", fmt18.Octets()},
        {"chunk_avant_data.wav", avecChunk.Octets()},
        {"data_lointaine.wav", dataLointaine.Octets()},
        {"data_gonflee.wav", gonfle.Octets()},
        {"data_impaire.wav", impair.Octets()},
        {"tronque.wav", Wav(echantillons).Octets().left(30)},
    };
    for (const test::DispositionWav& disposition : test::DispositionsWav())
        graines.push_back({QString::fromStdString(disposition.nom + ".wav"), disposition.wav.Octets()});
    // Chunk lists out of order: two format chunks, the data before the format.
    const QByteArray fmt = test::Chunk("fmt ", mono.Format());
    const QByteArray data = test::Chunk("data", mono.echantillons);
    const QByteArray riff("RIFF\0\0\0\0WAVE", 12);
    graines.push_back({"deux_fmt.wav", riff + fmt + test::Chunk("fmt ", huitBits.Format()) + data});
    graines.push_back({"data_avant_fmt.wav", riff + data + fmt});
    // RIFX, refused for its format; a pad byte left out right before the data chunk.
    FabriqueWav rifx8 = huitBits;
    rifx8.rifx = true;
    graines.push_back({"rifx_huit_bits.wav", rifx8.Octets()});
    graines.push_back({"bourrage_manquant_avant_data.wav", riff + fmt + test::Chunk("iXML", "<BWF/>x").chopped(1) + data});
    return graines;
}

void EssayerEntree(QByteArrayView entree)
{
    QTemporaryDir dossier;
    VERIFIER(test::EcrireOctets(dossier.filePath("son.wav"), entree.toByteArray()));
    VerifierConversion(dossier, entree, VerifierLecteurs(dossier.filePath("son.wav"), entree));
}

}  // namespace pavelin::fuzz
